/*
 * Turns anchors, pivot, SizeDelta and anchored position into a rectangle and a local position on
 * the Transform. Sizes are worked out on demand by asking upwards through the parents, while
 * positions are stored and written by Sync. Because other code may move the Transform too, Sync
 * remembers the local position, anchor reference and parent it last used, and AnchoredPosition
 * compares against them to recognise an outside move. World corners, screen bounds and mask
 * clipping all build on the placed Transforms.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"

namespace engine {

Rect Rect::Intersect(const Rect& other) const {
    const glm::vec2 low = glm::max(Min, other.Min);
    const glm::vec2 high = glm::min(Max(), other.Max());
    // Ranges that do not meet give a negative difference: 0 to 10 against 20 to 30 gives 10 − 20,
    // raised to 0.
    return Rect{low, glm::max(high - low, glm::vec2(0.0f))};
}

Canvas* RectTransform::OwnRootCanvas() const {
    const GameObject& object = GetGameObject();
    if (!object.HoldsCanvas()) return nullptr;
    Canvas* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsRoot() ? canvas : nullptr;
}

// Keeps overwriting the result on the way up, so nested canvases are passed over and the highest
// one remains.
Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (const GameObject* object = &GetGameObject(); object != nullptr; object = object->Parent()) {
        if (!object->HoldsCanvas()) continue;
        if (Canvas* canvas = object->GetComponent<Canvas>()) found = canvas;
    }
    return found;
}

// The values are matched to the fields of LayoutInputs by position. Several neighbours share a
// type, so a swapped pair would still compile.
RectTransform::LayoutInputs RectTransform::Inputs() const {
    return {_anchorMin,   _anchorMax, _pivot, _sizeDelta, _anchoredPosition, GetTransform().LocalPosition(),
            _anchoredSet, _written};
}

void RectTransform::MarkChanged() {
    if (IsAttached()) GetGameObject().MarkLayoutChanged();
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    // A zero parent rectangle leaves SizeDelta alone to decide the size, whatever the anchors.
    if (parent == nullptr) return {};
    if (const auto* rect = parent->GetComponent<RectTransform>()) return rect->GetRect();
    if (const auto* canvas = parent->HoldsCanvas() ? parent->GetComponent<Canvas>() : nullptr;
        canvas != nullptr && canvas->IsRoot()) {
        const glm::vec2 size = canvas->Size();
        return Rect{-0.5f * size, size};
    }
    return {};
}

Rect RectTransform::GetRect() const {
    if (const Canvas* canvas = OwnRootCanvas()) {
        const glm::vec2 size = canvas->Size();
        // A screen-space root is centred on its origin whatever its pivot says.
        const glm::vec2 pivot = canvas->Mode == RenderMode::ScreenSpace ? glm::vec2(0.5f) : _pivot;
        return Rect{-pivot * size, size};
    }
    return RectIn(ParentRect());
}

// With a parent 200 wide, anchors 0 and 1 and a SizeDelta of −20, the width is 180, and a pivot of
// 0.5 puts Min at −90.
Rect RectTransform::RectIn(const Rect& parent) const {
    const glm::vec2 size = parent.Size * (_anchorMax - _anchorMin) + _sizeDelta;
    return Rect{-_pivot * size, size};
}

// For a parent from −100 to 100 with anchors 0.25 and 0.75, low is −50 and high is 50; pivot 0
// gives −50, pivot 0.5 gives 0.
glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
    const glm::vec2 low = parent.Min + parent.Size * _anchorMin;
    const glm::vec2 high = parent.Min + parent.Size * _anchorMax;
    return glm::mix(low, high, _pivot);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    const glm::vec2 local(GetTransform().LocalPosition());
    // Nothing has been placed yet: a position that was set wins, otherwise the Transform's present
    // place is read back as an anchored position.
    if (!_written) return _anchoredSet ? _anchoredPosition : local - AnchorReference(ParentRect());
    if (local != glm::vec2(_writtenLocal)) {
        // Someone moved the Transform since the last layout: that is the new placement.
        const bool reparented = GetGameObject().Parent() != _writtenParent;
        // Under the same parent the move is measured from the reference of the last Sync, because
        // the parent may have been resized since. With reference −50 and anchored 10 the Transform
        // holds −40; a tween to −30 reads as 20.
        return local - (reparented ? AnchorReference(ParentRect()) : _writtenReference);
    }
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position, bool place) {
    _anchoredPosition = position;
    _anchoredSet = true;
    MarkChanged();
    if (!place) {
        // Clearing this makes AnchoredPosition return the stored value, so the next Sync places it
        // instead of adopting whatever the Transform holds.
        _written = false;
        return;
    }
    // Recording the present Transform as already written keeps Sync from taking an earlier outside
    // move for the newest position and dropping the one just set.
    _written = true;
    _writtenLocal = GetTransform().LocalPosition();
    _writtenParent = GetGameObject().Parent();
    Sync();
}

void RectTransform::SetSizeOnAxis(int axis, float size) {
    const Rect parent = ParentRect();
    glm::vec2 delta = _sizeDelta;
    // The inverse of RectIn on one axis: to be 150 wide in a 200 wide parent with anchors 0 and 1,
    // SizeDelta becomes −50.
    delta[axis] = size - parent.Size[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(delta);
}

void RectTransform::SetSize(const glm::vec2& size) {
    SetSizeOnAxis(0, size.x);
    SetSizeOnAxis(1, size.y);
}

void RectTransform::Sync() {
    if (OwnRootCanvas() != nullptr) return;
    SyncIn(ParentRect());
}

void RectTransform::SyncIn(const Rect& parent) {
    // Must be read before the Transform and the remembered values are overwritten, since it is
    // worked out from both.
    const glm::vec2 anchored = AnchoredPosition();
    const glm::vec2 reference = AnchorReference(parent);
    Transform& transform = GetTransform();
    const glm::vec3 local(reference + anchored, transform.LocalPosition().z);
    transform.SetLocalPosition(local);
    // A new reference alone, as after a parent's resize, does not count as a change here; an
    // adopted move or a first placement does.
    if (anchored != _anchoredPosition || !_anchoredSet || !_written) MarkChanged();
    _anchoredPosition = anchored;
    _anchoredSet = true;
    _written = true;
    _writtenLocal = local;
    _writtenReference = reference;
    _writtenParent = GetGameObject().Parent();
}

void RectTransform::SyncAncestors() {
    std::vector<RectTransform*> chain;
    for (GameObject* object = &GetGameObject(); object != nullptr; object = object->Parent()) {
        if (auto* rect = object->GetComponent<RectTransform>()) chain.push_back(rect);
    }
    if (Canvas* canvas = RootCanvas()) canvas->PlaceRoot();
    // The chain was gathered from this object upwards, so it is run backwards to place parents
    // first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() {
    SyncAncestors();
    return PlacedWorldCorners();
}

std::array<glm::vec3, 4> RectTransform::PlacedWorldCorners() const {
    const Rect rect = GetRect();
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    const glm::vec2 low = rect.Min;
    const glm::vec2 high = rect.Max();
    const std::array<glm::vec2, 4> local{low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)};
    std::array<glm::vec3, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = glm::vec3(toWorld * glm::vec4(local[i], 0.0f, 1.0f));
    return corners;
}

Rect RectTransform::ScreenRect() {
    const std::array<glm::vec3, 4> corners = WorldCorners();
    std::array<glm::vec2, 4> points;
    const Canvas* canvas = RootCanvas();
    if (canvas != nullptr && canvas->Mode == RenderMode::WorldSpace) {
        const Camera* camera = GetEngine().GetEventSystem().MainCamera();
        // Without a camera the result has zero size, which callers can test for, as Slider does.
        if (camera == nullptr) return {};
        for (size_t i = 0; i < points.size(); ++i)
            points[i] = glm::vec2(camera->WorldToScreenPoint(corners[i]));
    } else {
        for (size_t i = 0; i < points.size(); ++i) points[i] = glm::vec2(corners[i]);
    }
    return Rect::BoundsOf(points);
}

bool RectTransform::ClipRect(Rect& clip) {
    bool clipped = false;
    // Starts at the parent, so a mask on this object does not clip the object itself.
    for (GameObject* object = GetGameObject().Parent(); object != nullptr; object = object->Parent()) {
        const Mask* mask = object->GetComponent<Mask>();
        auto* rect = object->GetComponent<RectTransform>();
        if (mask == nullptr || !mask->IsActiveAndEnabled() || rect == nullptr) continue;
        const Rect area = rect->ScreenRect();
        // The first mask replaces whatever the caller passed in; clip stays untouched when the
        // result is false.
        clip = clipped ? clip.Intersect(area) : area;
        clipped = true;
    }
    return clipped;
}

Rect Rect::BoundsOf(const std::array<glm::vec2, 4>& points) {
    // Seeded from a real point, as starting at zero would stretch the bounds to the origin.
    glm::vec2 low = points[0];
    glm::vec2 high = points[0];
    for (const glm::vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect{low, high - low};
}

}  // namespace engine
