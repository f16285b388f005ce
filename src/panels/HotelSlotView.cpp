/*
 * Shows one hotel as current, locked or open for travel, and turns taps into events that carry its
 * scene index. Initialize sets the state by switching widgets on and off, and the query methods
 * read it back from those widgets, so no second copy can disagree. The button listeners are added
 * when the slot is enabled and removed when it is disabled.
 */
#include "panels/HotelSlotView.h"

#include "config/HotelConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui {

void HotelSlotView::Initialize(const config::HotelConfig& config, int currentHotelSceneIndex,
                               const engine::LocalText& lockReason) {
    _slotHotelSceneIndex = config.SceneIndex;
    if (_icon != nullptr) _icon->Sprite = config.Icon;
    if (_labelText != nullptr) _labelText->SetKey(config.Label);
    const bool current = config.SceneIndex == currentHotelSceneIndex;
    // Being current wins over a lock reason, so exactly one state holds. While hotel 2 is played,
    // slot 2 is current, slot 3 with a reason is locked, and slot 1 without one gets its travel
    // button.
    const bool locked = !current && !lockReason.Empty();
    if (_button != nullptr) _button->GetGameObject().SetActive(!current && !locked);
    if (_youAreHereHolder != nullptr) _youAreHereHolder->SetActive(current);
    if (_lockedHolder != nullptr) _lockedHolder->SetActive(locked);
    // An empty text replaces the reason when the slot is not locked, so initializing it again
    // leaves no old one behind.
    if (_lockedText != nullptr) _lockedText->SetLocal(locked ? lockReason : engine::LocalText{});
}

bool HotelSlotView::IsCurrent() const {
    return _youAreHereHolder != nullptr && _youAreHereHolder->ActiveSelf();
}

bool HotelSlotView::CanTravel() const {
    return _button != nullptr && _button->GetGameObject().ActiveSelf();
}

std::string HotelSlotView::LockReason() const {
    if (_lockedHolder == nullptr || !_lockedHolder->ActiveSelf() || _lockedText == nullptr) return "";
    return _lockedText->GetText();
}

void HotelSlotView::OnButtonClick() {
    // The index is 0 until Initialize has run, so that has to happen before a tap is passed on.
    ON_SLOT_CLICK.Raise(_slotHotelSceneIndex);
}

void HotelSlotView::SetRenovation(const std::string& starsText, bool canRenovate) {
    if (_renovateButton != nullptr) _renovateButton->GetGameObject().SetActive(canRenovate);
    if (_starsText != nullptr) _starsText->SetText(starsText);
}

bool HotelSlotView::CanRenovate() const {
    return _renovateButton != nullptr && _renovateButton->GetGameObject().ActiveSelf();
}

std::string HotelSlotView::StarsText() const {
    return _starsText != nullptr ? _starsText->GetText() : "";
}

void HotelSlotView::OnRenovateClick() {
    ON_RENOVATE_CLICK.Raise(_slotHotelSceneIndex);
}

void HotelSlotView::OnHudEnabled() {
    // The remembered pointer keeps a second enable from adding the listener twice, which would
    // raise the event twice for one tap. It also tells OnHudDisabled which button to release, even
    // if _button has been set to another since.
    if (_button != nullptr && _subscribed == nullptr) {
        _button->ON_CLICK.Add(this, &HotelSlotView::OnButtonClick);
        _subscribed = _button;
    }
    if (_renovateButton != nullptr && _subscribedRenovate == nullptr) {
        _renovateButton->ON_CLICK.Add(this, &HotelSlotView::OnRenovateClick);
        _subscribedRenovate = _renovateButton;
    }
}

void HotelSlotView::OnHudDisabled() {
    if (_subscribed != nullptr) {
        _subscribed->ON_CLICK.Remove(this, &HotelSlotView::OnButtonClick);
        // Cleared so that the next enable subscribes again.
        _subscribed = nullptr;
    }
    if (_subscribedRenovate != nullptr) {
        _subscribedRenovate->ON_CLICK.Remove(this, &HotelSlotView::OnRenovateClick);
        _subscribedRenovate = nullptr;
    }
}

}  // namespace ui
