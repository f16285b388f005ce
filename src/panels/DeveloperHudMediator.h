#pragma once

#include <memory>

#include "core/SubscriptionSet.h"
#include "hud/Mediator.h"
#include "panels/DeveloperHudView.h"

namespace game {
class GameView;
class LevelView;
}  // namespace game
namespace level {
class GameManager;
}

namespace ui {

class HudManager;

// The developer panel, over the settings panel in a development build: sets the hotel's progress
// and level, adds cash, erases every saved key and restarts at the boot scene. The joystick is off
// while it is open.
class DeveloperHudMediator : public Mediator<DeveloperHudView> {
public:
    static constexpr int _cash = 100000;
    static constexpr int kBootScene = 0;

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    void OnCloseButtonClick();
    void OnLoadGameplayButtonClick();
    void Save();
    void OnAddCashButtonClick();
    void OnResetButtonClick();
    void OnRewAdsButtonClick() {}

protected:
    void Show() override;
    void Hide() override;

private:
    void SetJoystickEnabled(bool enabled);

    std::shared_ptr<HudManager> _hudManager;
    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<game::GameView> _gameView;
    std::shared_ptr<game::LevelView> _levelView;
    bool _isDebugBuild = false;
    bool _shown = false;
    core::SubscriptionSet _subscriptions;
};

}  // namespace ui
