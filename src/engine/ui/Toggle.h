#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;
class ToggleGroup;

// An on/off switch: a tap flips it (within a group, a tap turns it on and the others off).
// Its Graphic (the check mark) is shown while it is on.
class Toggle : public Component, public IPointerClickHandler {
public:
    bool Interactable = true;
    GameObject* Graphic = nullptr;
    Event<bool> ON_VALUE_CHANGED;

    bool IsOn() const { return _isOn; }
    // Raises ON_VALUE_CHANGED when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Start() override { ShowGraphic(); }
    void OnDestroy() override { SetGroup(nullptr); }

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    ToggleGroup* _group = nullptr;
};

// At most one toggle of the group is on; with AllowSwitchOff false a tap cannot turn the last one off.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff = false;
    const std::vector<Toggle*>& Toggles() const { return _toggles; }
    Toggle* ActiveToggle() const;

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    std::vector<Toggle*> _toggles;
};

}  // namespace engine
