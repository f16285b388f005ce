#pragma once

#include <memory>

#include "core/State.h"

namespace config {
class GameConfig;
}
namespace core {
class Timer;
}
namespace game {
class CameraController;
class GameView;
class Joystick;
}  // namespace game
namespace ui {
class HudManager;
}

namespace level {
class GameManager;

class PlayerController;
class PlayerView;

// Base of the player's states: each receives the player and the root services.
class PlayerState : public core::State {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    PlayerView& View() const;
    // The game view's joystick and camera rig; nullptr when the boot scene has none.
    game::Joystick* Joystick() const;
    game::CameraController* Camera() const;
    bool IsJoystickTouched() const;
    // Goods carried, as the saved record lists them; the figure raises its arms while above 0.
    int CarriedCount() const;
    // Seconds of game time of this frame.
    float DeltaTime() const;
    // False once this state was left, for instance by a handler it just called.
    bool IsCurrent() const;

    std::shared_ptr<PlayerController> _player;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<game::GameView> _gameView;
    std::shared_ptr<config::GameConfig> _gameConfig;
    std::shared_ptr<ui::HudManager> _hudManager;
};

}  // namespace level
