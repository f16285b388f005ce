#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "panels/sprites/UISpritesModuleView.h"
#include "world/Module.h"

namespace game {
class GameView;
class LevelView;
}  // namespace game

namespace level {
class GameManager;
}

namespace ui {

class HudManager;

// Pays hotel progress out visibly: a grant of n points launches n sprites towards the progress
// bar, each landing adds one point (and may raise the hotel level), and the joystick is off until
// the last one lands.
class UISpritesModule : public game::ViewModule<UISpritesModuleView> {
public:
    using ViewModule::ViewModule;

    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;
    void Exit() override;

    // startPosition is where the progress was earned, in the world.
    void AddGameProgress(glm::vec3 startPosition, int progressDelta);
    void OnOneFinished();
    void OnAllFinished(int progressDelta);

    // The reward of the last level gained during this visit (0 before any).
    int LastLevelUpReward() const { return _lastLevelUpReward; }

private:
    void SetJoystickEnabled(bool enabled);
    void ShowLevelUp(int reward);

    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<game::GameView> _gameView;
    std::shared_ptr<game::LevelView> _levelView;
    std::shared_ptr<HudManager> _hudManager;
    bool _subscribed = false;  // to the view's flight events, from a grant until its last landing
    int _lastLevelUpReward = 0;
};

}  // namespace ui
