/*
 * Moves Content by changing its anchored position, on drags, while gliding after a release, and
 * when a normalized position is set. Limits are checked in the viewport's space: Bounds brings
 * both rectangles there, Overshoot finds the correction and Clamp applies it through MoveBy. Drags
 * feed a smoothed velocity, which Update uses up once the drag has ended. Clamp also runs after
 * layout, so content that changed size is brought back within its limits.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// How far the content must move along one axis so that it stays inside the view.
float AxisOvershoot(float contentMin, float contentMax, float viewMin, float viewMax, bool startAtMax) {
    const float contentSize = contentMax - contentMin;
    const float viewSize = viewMax - viewMin;
    // Content that fits is pinned to one edge: the maximum (top) for the vertical axis, the
    // minimum (left) for the horizontal.
    if (contentSize <= viewSize) return startAtMax ? viewMax - contentMax : viewMin - contentMin;
    // Content from −210 to 90 in a view from 0 to 100 leaves a gap of 10 at the top, so it moves
    // by +10.
    if (contentMax < viewMax) return viewMax - contentMax;
    if (contentMin > viewMin) return viewMin - contentMin;
    return 0.0f;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (Viewport != nullptr && !Viewport->IsDestroyed()) return Viewport;
    return GetGameObject().GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& content, Rect& view) {
    RectTransform* viewport = ViewRect();
    if (Content == nullptr || Content->IsDestroyed() || viewport == nullptr) return false;
    const auto corners = Content->WorldCorners();
    const Transform& viewTransform = viewport->GetTransform();
    // Inverted infinities let the first corner set both bounds. All four are needed because the
    // content may be rotated or scaled relative to the viewport.
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (const glm::vec3& corner : corners) {
        const glm::vec2 local(viewTransform.InverseTransformPoint(corner));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    content = Rect{low, high - low};
    view = viewport->GetRect();
    return true;
}

glm::vec2 ScrollRect::Overshoot() {
    Rect content, view;
    if (!Bounds(content, view)) return glm::vec2(0.0f);
    glm::vec2 offset(0.0f);
    if (Horizontal) offset.x = AxisOvershoot(content.Min.x, content.Max().x, view.Min.x, view.Max().x, false);
    if (Vertical) offset.y = AxisOvershoot(content.Min.y, content.Max().y, view.Min.y, view.Max().y, true);
    return offset;
}

void ScrollRect::MoveBy(glm::vec2 viewDelta) {
    RectTransform* viewport = ViewRect();
    if (Content == nullptr || Content->IsDestroyed() || viewport == nullptr) return;
    if (viewDelta == glm::vec2(0.0f)) return;
    // From the viewport's space into the space of the content's parent.
    const Transform& view = viewport->GetTransform();
    // Subtracting the transformed origin leaves out the viewport's position, so only rotation and
    // scale act on the distance.
    const glm::vec3 worldDelta =
        view.TransformPoint(glm::vec3(viewDelta, 0.0f)) - view.TransformPoint(glm::vec3(0.0f));
    glm::vec2 localDelta(worldDelta);
    if (const Transform* parent = Content->GetTransform().Parent()) {
        localDelta = glm::vec2(parent->InverseTransformPoint(worldDelta) -
                               parent->InverseTransformPoint(glm::vec3(0.0f)));
    }
    Content->SetAnchoredPosition(Content->AnchoredPosition() + localDelta);
    ON_VALUE_CHANGED.Raise();
}

void ScrollRect::Clamp() {
    const glm::vec2 offset = Overshoot();
    // The tolerance keeps rounding remnants from moving the content and raising ON_VALUE_CHANGED
    // after every layout pass.
    if (std::abs(offset.x) > 1e-3f || std::abs(offset.y) > 1e-3f) {
        MoveBy(offset);
        // Only the axis that was pushed back stops; the other may glide on.
        if (offset.x != 0.0f) _velocity.x = 0.0f;
        if (offset.y != 0.0f) _velocity.y = 0.0f;
    }
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    _dragging = true;
    _velocity = glm::vec2(0.0f);
    ON_BEGIN_DRAG.Raise();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    RectTransform* viewport = ViewRect();
    // Disabling the component ends its drag, so later movements are ignored until another
    // OnBeginDrag.
    if (!_dragging || viewport == nullptr) return;
    // Screen pixels into the viewport's units.
    const Transform& view = viewport->GetTransform();
    glm::vec2 delta(view.InverseTransformPoint(glm::vec3(event.Delta, 0.0f)) -
                    view.InverseTransformPoint(glm::vec3(0.0f)));
    if (!Horizontal) delta.x = 0.0f;
    if (!Vertical) delta.y = 0.0f;
    MoveBy(delta);
    Clamp();
    const float dt = GetEngine().GetTime().UnscaledDeltaTime();
    // Averages with the earlier speed to even out jerky input: from rest, 10 units in 0.02 s is
    // 500 per second and gives 250, then 375 if repeated.
    if (dt > 0.0f) _velocity = glm::mix(_velocity, delta / dt, 0.5f);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    _dragging = false;
    if (!Inertia) _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::Update() {
    if (_dragging || _velocity == glm::vec2(0.0f)) return;
    const float dt = GetEngine().GetTime().UnscaledDeltaTime();
    // Raising the rate to the frame time makes the slowdown independent of the frame rate: at
    // 0.135, half a second leaves about 37% of the speed.
    _velocity *= std::pow(DecelerationRate, dt);
    // The decay alone only approaches zero, so slow movement is cut off and Update can return
    // early.
    if (glm::length(_velocity) < 1.0f) _velocity = glm::vec2(0.0f);
    MoveBy(_velocity * dt);
    Clamp();
}

float ScrollRect::VerticalNormalizedPosition() {
    Rect content, view;
    if (!Bounds(content, view)) return 1.0f;
    const float range = content.Size.y - view.Size.y;
    // With nothing to scroll the content counts as being at the top.
    if (range <= 0.0f) return 1.0f;
    return std::clamp((view.Min.y - content.Min.y) / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    Rect content, view;
    if (!Bounds(content, view)) return;
    const float range = content.Size.y - view.Size.y;
    if (range <= 0.0f) return;
    // With the view's bottom at 0, content 300 high and a view of 100, the range is 200, so 0.75
    // puts the content's bottom at −150. A glide under way is not stopped; StopMovement does that.
    const float wantedMin = view.Min.y - std::clamp(position, 0.0f, 1.0f) * range;
    MoveBy(glm::vec2(0.0f, wantedMin - content.Min.y));
}

}  // namespace engine
