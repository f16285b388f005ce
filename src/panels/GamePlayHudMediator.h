#pragma once

#include <memory>

#include "hud/Mediator.h"
#include "panels/GamePlayHudView.h"

namespace ads {
class AdvertPacing;
}
namespace config {
class GameConfig;
class GameModel;
}  // namespace config
namespace core {
class Context;
class Timer;
}  // namespace core
namespace game {
class LevelView;
}  // namespace game

namespace level {
class GameManager;
}

namespace ui {

class HudManager;

// Drives the gameplay bar while a hotel is played: binds it to the saved game, keeps the level's
// progress total current and shows the hotels button once there is another hotel to go to.
class HudManager;

class GamePlayHudMediator : public Mediator<GamePlayHudView> {
public:
    // The first hotel's elevator, whose purchase opens the way to the hotels panel.
    static constexpr int kFirstHotel = 1;
    static constexpr int kFirstHotelElevatorNumber = 2;

    // The hotels button shows in a development build, or once the first hotel's elevator is
    // bought, whichever hotel is being played.
    static bool IsHotelsButtonVisible(bool debugBuild, const config::GameModel& model);

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    void OnHotelsButtonClick();
    void OnPlayersButtonClick();
    void OnSettingsButtonClick();
    void OnShopButtonClick();

    // What the bonus button offers now, from the advert network, the loaded advert and the
    // cool-down; kept current every frame while the bar is shown.
    void UpdateBonusButton();
    // While no rewarded advert could be loaded, a new load is asked for this often (seconds), so
    // a greyed button comes back once the network fills again.
    static constexpr float kNoAdvertRetrySeconds = 30.0f;

protected:
    void Show() override;

private:
    void OnLevelChanged(int lvl);
    void OnElevatorPurchased();
    void UpdateHotelsButton();

    std::shared_ptr<game::LevelView> _levelView;
    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<HudManager> _hudManager;  // opens the characters, settings and shop panels
    std::shared_ptr<config::GameConfig> _config;
    std::shared_ptr<core::Timer> _timer;
    // The bonus's cool-down is the play's, in this context while a hotel is played (not in a bare
    // panel test): without it, the bonus button stays hidden.
    std::shared_ptr<core::Context> _context;
    float _noAdvertFor = 0.0f;  // seconds the button has said there is no advert
};

}  // namespace ui
