#pragma once

#include <glm/vec2.hpp>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A scroll area: dragging moves Content inside Viewport (its own rectangle when unset; give it
// a Mask to clip what lies outside). Content cannot be dragged past its edges: content shorter than
// the viewport stays at the top (left), longer content stops where its far edge meets the viewport's.
// Released after a flick, it glides on and slows down.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public ILayoutController {
public:
    RectTransform* Content = nullptr;
    RectTransform* Viewport = nullptr;
    bool Vertical = true;
    bool Horizontal = false;
    bool Inertia = true;
    float DecelerationRate = 0.135f;  // share of the speed left after one second
    Event<> ON_BEGIN_DRAG;
    Event<> ON_VALUE_CHANGED;  // the content moved

    // 1 with the content's top at the viewport's top, 0 with its bottom at the viewport's bottom.
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);
    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void LayoutDone() override { Clamp(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    RectTransform* ViewRect() const;
    // Content and viewport bounds in the viewport's space.
    bool Bounds(Rect& content, Rect& view);
    // Moves the content by a distance in the viewport's space; returns the part that was applied.
    void MoveBy(glm::vec2 viewDelta);
    // The move that brings the content back inside its limits, in the viewport's space.
    glm::vec2 Overshoot();
    void Clamp();

    bool _dragging = false;
    glm::vec2 _velocity{0.0f};  // viewport units per second
};

}  // namespace engine
