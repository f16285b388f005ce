/*
 * Places a root canvas, lays out the tree below it and lists its visible graphics for drawing.
 * UpdateLayout runs a full Layout pass when something has changed, and otherwise compares the tree
 * with the record RememberLayout took after the last recorded pass. A canvas whose layout changes
 * pass after pass is laid out unchecked for a while. DrawList walks the same tree separately,
 * carrying the clip rectangle of the masks above. Nested canvases are handled as part of their
 * root, so both entry points do nothing for them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Disabled controllers are left out, so they neither take part in a layout nor make RememberLayout
// mark the canvas as controlled.
std::vector<ILayoutController*> LayoutControllers(const GameObject& object) {
    std::vector<ILayoutController*> found;
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        if (auto* controller = dynamic_cast<ILayoutController*>(component.get())) found.push_back(controller);
    }
    return found;
}

// Walks down from the canvas handing each child its parent's rectangle, so no element climbs
// its ancestors again to find it. The object is active; parentRect is the rectangle its own is
// laid out in.
void Layout(GameObject& object, const Rect& parentRect) {
    // The order matters: controllers size the object itself, its rectangle is then synced to the
    // parent's, and after that they arrange the children. LayoutDone follows once the whole
    // subtree is laid out.
    const std::vector<ILayoutController*> controllers = LayoutControllers(object);
    for (ILayoutController* controller : controllers) controller->LayoutSelf();
    auto* rect = object.GetComponent<RectTransform>();
    // A root canvas's rectangle is not laid out inside a parent, so parentRect is ignored for it.
    const bool ownRoot = rect != nullptr && rect->OwnRootCanvas() != nullptr;
    if (rect != nullptr && !ownRoot) rect->SyncIn(parentRect);
    for (ILayoutController* controller : controllers) controller->LayoutChildren();
    // What the children are laid out in, once this object's controllers have had their say.
    Rect childrenRect{};
    if (ownRoot) {
        childrenRect = rect->GetRect();
    } else if (rect != nullptr) {
        // Computed after LayoutChildren, so the children get the rectangle as the controllers left
        // it.
        childrenRect = rect->RectIn(parentRect);
    } else if (const auto* canvas = object.HoldsCanvas() ? object.GetComponent<Canvas>() : nullptr;
               canvas != nullptr && canvas->IsRoot()) {
        const glm::vec2 size = canvas->Size();
        // A root canvas without a RectTransform offers an area centred on its origin: a size of
        // 800 by 600 starts at (-400, -300). Other objects without one pass an empty rectangle
        // down.
        childrenRect = Rect{-0.5f * size, size};
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        // The object's own flag is enough, because the walk reaches a child only through active
        // parents.
        if (child.ActiveSelf()) Layout(child, childrenRect);
    }
    for (ILayoutController* controller : controllers) controller->LayoutDone();
}

template <class T>
T* ActiveGraphic(const GameObject& object) {
    T* graphic = object.GetComponent<T>();
    return graphic != nullptr && graphic->Enabled() ? graphic : nullptr;
}

// Gathers drawable elements depth first, a parent before its children and siblings in child order.
// It appends to the caller's vector, which must outlive it.
struct Collector {
    const Camera* camera;  // world space only
    bool worldSpace;
    std::vector<UiElement>& elements;

    // Screen-space corners are already in pixels. World-space corners go through the camera, and
    // without one they collapse to a single point at zero. The result is the box around the four
    // points.
    Rect ToScreen(const std::array<glm::vec3, 4>& corners) const {
        std::array<glm::vec2, 4> points;
        for (size_t i = 0; i < points.size(); ++i) {
            points[i] = worldSpace ? (camera != nullptr ? glm::vec2(camera->WorldToScreenPoint(corners[i]))
                                                        : glm::vec2(0.0f))
                                   : glm::vec2(corners[i]);
        }
        return Rect::BoundsOf(points);
    }

    void Visit(GameObject& object, bool clipped, const Rect& clip) {
        if (!object.ActiveInHierarchy()) return;
        bool childClipped = clipped;
        Rect childClip = clip;
        // An object without a RectTransform adds no element, but its children are still visited
        // with the clip it was given.
        if (auto* rect = object.GetComponent<RectTransform>()) {
            const std::array<glm::vec3, 4> corners = rect->PlacedWorldCorners();
            const Rect screen = ToScreen(corners);
            const Mask* mask = object.GetComponent<Mask>();
            const bool masking = mask != nullptr && mask->Enabled();
            UiElement element;
            element.Object = &object;
            element.Rectangle = rect;
            element.WorldCorners = corners;
            element.ScreenRect = screen;
            // The clip comes from the masks above; an object's own mask affects its children and
            // not its own graphics.
            element.Clipped = clipped;
            element.Clip = clip;
            element.Masking = masking;
            // Each enabled graphic gets its own element, in the order image, raw image, text. The
            // pointer is cleared after each push so that an element names a single graphic.
            if (auto* image = ActiveGraphic<Image>(object)) {
                element.AsImage = image;
                elements.push_back(element);
                element.AsImage = nullptr;
            }
            if (auto* raw = ActiveGraphic<RawImage>(object)) {
                element.AsRawImage = raw;
                elements.push_back(element);
                element.AsRawImage = nullptr;
            }
            if (auto* text = ActiveGraphic<Text>(object)) {
                element.AsText = text;
                elements.push_back(element);
            }
            if (masking) {
                // Nested masks narrow each other, so a child shows only where the areas of the
                // masks above it overlap.
                childClip = clipped ? clip.Intersect(screen) : screen;
                childClipped = true;
            }
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), childClipped, childClip);
    }
};

}  // namespace

// For a reference of 1000 by 500 on a screen of 2000 by 1500 the ratios are 2 and 3, so the scale
// is 2 and Size gives 1000 by 750. A missing screen or reference size gives 1, which keeps the
// division in Size valid.
float Canvas::ScaleFactor() const {
    if (Mode == RenderMode::WorldSpace) return 1.0f;
    const Screen& screen = GetEngine().GetScreen();
    if (screen.Width <= 0 || screen.Height <= 0 || ReferenceResolution.x <= 0.0f ||
        ReferenceResolution.y <= 0.0f)
        return 1.0f;
    // The whole reference area stays on screen: a taller phone gains height, a wider one width.
    return std::min(static_cast<float>(screen.Width) / ReferenceResolution.x,
                    static_cast<float>(screen.Height) / ReferenceResolution.y);
}

glm::vec2 Canvas::Size() const {
    if (Mode == RenderMode::WorldSpace) {
        const auto* rect = GetGameObject().GetComponent<RectTransform>();
        return rect != nullptr ? rect->SizeDelta() : glm::vec2(0.0f);
    }
    const Screen& screen = GetEngine().GetScreen();
    return glm::vec2(static_cast<float>(screen.Width), static_cast<float>(screen.Height)) / ScaleFactor();
}

// Climbs the parents looking for another canvas and keeps the answer until the hierarchy version
// changes, so repeated calls within one version cost a comparison.
bool Canvas::IsRoot() const {
    const uint64_t version = GetEngine().HierarchyVersion();
    if (version == _rootVersion) return _isRoot;
    _isRoot = true;
    for (const GameObject* object = GetGameObject().Parent(); object != nullptr; object = object->Parent()) {
        if (object->HoldsCanvas()) {
            _isRoot = false;
            break;
        }
    }
    _rootVersion = version;
    return _isRoot;
}

void Canvas::PlaceRoot() {
    if (IsRoot()) PlaceAsRoot();
}

void Canvas::PlaceAsRoot() {
    Transform& transform = GetTransform();
    switch (Mode) {
        case RenderMode::ScreenSpace: {
            const Screen& screen = GetEngine().GetScreen();
            // The origin sits at the screen's centre and the scale turns canvas units into pixels,
            // which is why Collector can use world corners as screen points.
            transform.SetPosition(glm::vec3(static_cast<float>(screen.Width) / 2.0f,
                                            static_cast<float>(screen.Height) / 2.0f, 0.0f));
            transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            transform.SetLocalScale(glm::vec3(ScaleFactor()));
            break;
        }
        case RenderMode::WorldSpace:
            // With 100 pixels per metre the scale is 0.01. A value of zero or less leaves the
            // scale as it is.
            if (PixelsPerMetre > 0.0f) transform.SetLocalScale(glm::vec3(1.0f / PixelsPerMetre));
            break;
    }
}

void Canvas::UpdateLayout() {
    if (!IsRoot()) return;
    PlaceAsRoot();
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (_uncheckedPasses > 0) {
        // Found changed pass after pass (something on it moves every frame): laid out without
        // asking, as checking would only add to the pass, and checked again after a while.
        Layout(GetGameObject(), Rect{});
        // The last unchecked pass takes a fresh record, so the next pass has something current to
        // compare with.
        if (--_uncheckedPasses == 0) RememberLayout();
        return;
    }
    if (LayoutIsCurrent()) {
        _changedPasses = 0;
        return;
    }
    // The record is taken after the layout; taken before, values that the layout itself changes
    // would look like a change in the next pass.
    Layout(GetGameObject(), Rect{});
    RememberLayout();
    // Counts changed passes in a row, since one unchanged pass resets it. A canvas with active
    // controllers never passes the check, so it reaches the unchecked state too.
    if (++_changedPasses >= kChangedPassesBeforeUnchecked) {
        _changedPasses = 0;
        _uncheckedPasses = kUncheckedPasses;
    }
}

// Runs the cheap tests first and the walks over the tree last. True means that the last layout
// still holds and nothing needs to be done.
bool Canvas::LayoutIsCurrent() {
    if (_controlled) return false;
    // Size and scale follow from the screen and the canvas settings, not from the elements below,
    // so they are compared separately.
    if (Mode == RenderMode::ScreenSpace && (Size() != _laidOutSize || ScaleFactor() != _laidOutScale))
        return false;
    // Nothing below was stamped since the last check: every flag, rectangle, position, child and
    // component compared below is as it was.
    const GameObject& root = GetGameObject();
    if (root.LayoutStamp() <= _checkedEpoch) return true;
    // The object tree changed somewhere: whether below this canvas is told by walking it, which
    // is far cheaper than laying it out.
    if (_laidOutVersion != GetEngine().HierarchyVersion()) {
        if (!SameTree()) return false;
        // The change was outside this canvas; storing the version saves the walk until the
        // hierarchy changes again.
        _laidOutVersion = GetEngine().HierarchyVersion();
    }
    // The record holds raw pointers, which may be followed only now that the tree is known to be
    // the same.
    for (const LaidOut& entry : _laidOut) {
        if (entry.object->ActiveSelf() != entry.activeSelf) return false;
        if (entry.rect != nullptr && !(entry.rect->Inputs() == entry.inputs)) return false;
    }
    // Later checks return early until something below is stamped after this epoch.
    _checkedEpoch = GetEngine().LayoutEpoch();
    return true;
}

// Walks the live tree and compares it with the record by address and count. Recorded pointers are
// compared but never followed, as their objects may be gone.
bool Canvas::SameTree() const {
    size_t at = 0;
    size_t component = 0;
    std::vector<GameObject*> pending{&GetGameObject()};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        if (at >= _laidOut.size()) return false;
        const LaidOut& entry = _laidOut[at++];
        const auto& components = object->Components();
        if (entry.object != object || entry.childCount != object->ChildCount() ||
            entry.componentCount != components.size())
            return false;
        for (const auto& held : components)
            if (_laidOutComponents[component++] != held.get()) return false;
        // Pushed in reverse so that the first child is popped first. RememberLayout must walk in
        // the same order, or equal trees would not match.
        for (size_t i = object->ChildCount(); i-- > 0;) pending.push_back(&object->Child(i));
    }
    return at == _laidOut.size();
}

// Records the tree, hidden objects included, as two flat lists: one entry per object, and the
// components of those objects one after another. The component counts in the entries tell where
// each object's share ends.
void Canvas::RememberLayout() {
    _laidOut.clear();
    _laidOutComponents.clear();
    bool controlled = false;
    std::vector<GameObject*> pending{&GetGameObject()};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        // Only shown ones count: showing a hidden one changes the tree's state, which the next
        // check sees, and that pass finds its controllers.
        if (!controlled && object->ActiveInHierarchy() && !LayoutControllers(*object).empty())
            controlled = true;
        auto* rect = object->GetComponent<RectTransform>();
        const auto& components = object->Components();
        _laidOut.push_back({object, rect, object->ActiveSelf(), object->ChildCount(), components.size(),
                            rect ? rect->Inputs() : RectTransform::LayoutInputs{}});
        for (const auto& held : components) _laidOutComponents.push_back(held.get());
        for (size_t i = object->ChildCount(); i-- > 0;) pending.push_back(&object->Child(i));
    }
    // Layout controllers may size things by what they find: they get their pass every time.
    _controlled = controlled;
    _laidOutVersion = GetEngine().HierarchyVersion();
    _laidOutSize = Size();
    _laidOutScale = ScaleFactor();
    _checkedEpoch = GetEngine().LayoutEpoch();
}

std::vector<UiElement> Canvas::DrawList() {
    std::vector<UiElement> elements;
    // A nested canvas lists nothing itself, because the walk from its root already goes through
    // it.
    if (!IsRoot()) return elements;
    const Camera* camera =
        Mode == RenderMode::WorldSpace ? GetEngine().GetEventSystem().MainCamera() : nullptr;
    Collector collector{camera, Mode == RenderMode::WorldSpace, elements};
    // The walk starts unclipped, so the rectangle passed here is not used until a mask sets one.
    collector.Visit(GetGameObject(), false, Rect{});
    return elements;
}

void Canvas::OnEnable() {
    GetEngine().GetEventSystem().AddCanvas(*this);
}

void Canvas::OnDisable() {
    GetEngine().GetEventSystem().RemoveCanvas(*this);
}

}  // namespace engine
