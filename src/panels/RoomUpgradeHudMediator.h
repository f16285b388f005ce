#pragma once

#include <memory>
#include <vector>

#include "hud/Mediator.h"
#include "panels/RoomUpgradeHudView.h"

namespace game {
class CameraController;
class GameView;
class LevelView;
}  // namespace game
namespace level {
class GameManager;
class RoomController;
}  // namespace level

namespace ui {

class RoomSlotView;

// Shown when a room has just reached its next level: the camera looks at the room, the joystick
// is off and the room's interior variants are offered. A choice saves the variant, pays the
// room's progress reward and brings the camera back to the player.
class RoomUpgradeHudMediator : public Mediator<RoomUpgradeHudView> {
public:
    // The room must outlive the panel's showing; it is not touched once the panel has closed.
    explicit RoomUpgradeHudMediator(level::RoomController& room) : _room(&room) {}

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    void OnSlotClick(int visualIndex);
    void OnCloseButtonClick();
    void InsantiateSlots();
    void OnAppQuit();
    // Lands the progress still pending (the room's reward, granted when the upgrade was paid) straight
    // into the save, for when the panel cannot finish (the application quits): no flight, no panel.
    void AddRewardProgress();

    const std::vector<RoomSlotView*>& Slots() const { return _slots; }

protected:
    void Show() override;
    void Hide() override;

private:
    void SetJoystickEnabled(bool enabled);
    game::CameraController* Camera() const;

    level::RoomController* _room;
    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<game::GameView> _gameView;
    std::shared_ptr<game::LevelView> _levelView;
    std::vector<RoomSlotView*> _slots;
};

}  // namespace ui
