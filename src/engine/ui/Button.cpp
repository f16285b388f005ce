/*
 * Tracks whether a finger holds the button and raises its click event, checking again at the click
 * that it is interactable and active.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!Interactable || IsDestroyed() || !IsActiveAndEnabled()) return false;
    ON_CLICK.Raise();
    return true;
}

void Button::OnPointerDown(const PointerEventData&) {
    _pressed = Interactable;
}

void Button::OnPointerUp(const PointerEventData&) {
    _pressed = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

}  // namespace engine
