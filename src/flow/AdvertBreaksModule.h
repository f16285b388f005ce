#pragma once

#include <memory>
#include <optional>

#include "ads/AdsManager.h"
#include "world/Module.h"

namespace ads {
class AdvertPacing;
}
namespace config {
class GameConfig;
}
namespace core {
class Context;
class Timer;
}  // namespace core
namespace engine {
struct Platform;
}
namespace level {
class GameManager;
}
namespace ui {
class HudManager;
}

namespace game {

// The adverts of one hotel visit: lets through only the interstitials the pacing allows, pays the
// bonus advert (the hotel's amount, then its cool-down), and pauses the game while an advert is on
// screen: no game time passes (guests, timers, flights, play time), and sound and music wait.
class AdvertBreaksModule : public Module {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;

    const std::shared_ptr<ads::AdvertPacing>& Pacing() const { return _pacing; }
    bool Paused() const { return _paused; }

protected:
    void Exit() override;

private:
    void OnTick();
    void OnTryShowInterstitial();
    void OnRewardEarned(ads::AdsManager::RewardType rewardType);
    void OnLevelChanged(int lvl);
    void SetPaused(bool paused);
    // A panel the player opened (or that opened for them) is up: everything but the bar, the
    // purchase overlay and the splash.
    bool APanelIsOpen() const;

    std::shared_ptr<config::GameConfig> _config;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<engine::Platform> _platform;
    std::shared_ptr<ui::HudManager> _hudManager;
    std::shared_ptr<level::GameManager> _gameManager;

    std::shared_ptr<ads::AdvertPacing> _pacing;
    ads::AdsManager* _ads = nullptr;  // the manager there when the visit began, or none
    bool _paused = false;
    float _timerScaleBefore = 1.0f;
    float _engineScaleBefore = 1.0f;
};

}  // namespace game
