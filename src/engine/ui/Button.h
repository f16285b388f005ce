#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// A tap target: raises ON_CLICK when a finger goes down and up on it while it is interactable.
// It needs a raycast target (an Image) on its object or below it.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    bool Interactable = true;
    Event<> ON_CLICK;

    // Held down by a finger right now (the renderer draws it pressed).
    bool IsPressed() const { return _pressed; }
    // What a tap does: raises ON_CLICK when interactable and active. False when it did nothing.
    bool Click();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnDisable() override { _pressed = false; }

private:
    bool _pressed = false;
};

}  // namespace engine
