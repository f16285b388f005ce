#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "config/OfflineEarnings.h"
#include "hud/Mediator.h"
#include "panels/WelcomeBackHudView.h"

namespace core {
class Timer;
}
namespace engine {
struct Platform;
}
namespace level {
class GameManager;
}

namespace ui {

// What the welcome-back panel offers.
struct WelcomeBackOffer {
    std::int64_t Cash = 0;     // owed (saved) until the panel pays it
    std::int64_t Seconds = 0;  // the time away
    double CountedHours = 0;   // the most of it that earns
    config::AwayEarningsBlocker Blocker = config::AwayEarningsBlocker::None;
    std::int64_t StaffWouldEarn = 0;  // what staff would have earned, when nothing did
};

// The player is back after a while: shows the time away and what it earned, and pays it when the
// panel is dismissed, once or (an advert watched to its end) twice over. What is paid is what the
// save says is owed, taken off in the same commit, so it is paid exactly once.
class WelcomeBackHudMediator : public Mediator<WelcomeBackHudView> {
public:
    static constexpr int kAdvertMultiplier = 2;

    explicit WelcomeBackHudMediator(WelcomeBackOffer offer) : _offer(offer) {}

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    const WelcomeBackOffer& Offer() const { return _offer; }
    void OnCollectClick();
    void OnDoubleClick();

    // "3 h 20 min", "7 min", "2 d 5 h".
    static std::string FormatAwayTime(std::int64_t seconds);

protected:
    void Show() override;

private:
    void OnTick();
    void OnRewardEarned(ads::AdsManager::RewardType type);
    void Pay(int multiplier);

    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<engine::Platform> _platform;
    WelcomeBackOffer _offer;
};

}  // namespace ui
