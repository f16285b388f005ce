/*
 * Switches toggles on and off and keeps at most one on within a group. Taps and both setters go
 * through Set, which updates the state, the graphic, the rest of the group and then the listeners,
 * in that order.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowGraphic();
    if (on && _group != nullptr) {
        // Walks a copy, since a listener called from the nested Set may change the group. That
        // call passes false, so it goes no deeper.
        for (Toggle* other : std::vector<Toggle*>(_group->_toggles)) {
            if (other != this && other->_isOn) other->Set(false, notify);
        }
    }
    if (notify) ON_VALUE_CHANGED.Raise(on);
}

void Toggle::ShowGraphic() {
    if (Graphic != nullptr && !Graphic->IsDestroyed()) Graphic->SetActive(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group != nullptr) std::erase(_group->_toggles, this);
    _group = group;
    if (_group == nullptr) return;
    _group->_toggles.push_back(this);
    if (_isOn) {
        for (Toggle* other : std::vector<Toggle*>(_group->_toggles)) {
            if (other != this && other->_isOn) other->Set(false, true);
        }
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!Interactable) return;
    if (_isOn && _group != nullptr && !_group->AllowSwitchOff) return;
    SetIsOn(!_isOn);
}

Toggle* ToggleGroup::ActiveToggle() const {
    auto it =
        std::find_if(_toggles.begin(), _toggles.end(), [](const Toggle* toggle) { return toggle->IsOn(); });
    return it == _toggles.end() ? nullptr : *it;
}

void ToggleGroup::OnDestroy() {
    // Cleared directly, because SetGroup would erase from the list being walked.
    for (Toggle* toggle : _toggles) toggle->_group = nullptr;
    _toggles.clear();
}

}  // namespace engine
