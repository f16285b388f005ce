/*
 * Passes a tap on its button on as the index given to Initialize; _subscribed keeps the listener
 * single while enabled and lets disabling remove it from the very button it was added to.
 */
#include "panels/RoomSlotView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ui {

void RoomSlotView::Initialize(const std::string& icon, int index) {
    if (_icon != nullptr) _icon->Sprite = icon;
    _index = index;
}

void RoomSlotView::OnButtonClick() {
    ON_SLOT_CLICK.Raise(_index);
}

void RoomSlotView::OnHudEnabled() {
    if (_button == nullptr || _subscribed != nullptr) return;
    _button->ON_CLICK.Add(this, &RoomSlotView::OnButtonClick);
    _subscribed = _button;
}

void RoomSlotView::OnHudDisabled() {
    if (_subscribed == nullptr) return;
    _subscribed->ON_CLICK.Remove(this, &RoomSlotView::OnButtonClick);
    _subscribed = nullptr;
}

}  // namespace ui
