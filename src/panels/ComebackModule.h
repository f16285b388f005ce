#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/OfflineEarnings.h"
#include "panels/WelcomeBackHudMediator.h"
#include "world/Module.h"

namespace config {
class GameConfig;
}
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

class HudManager;
class GamePlayHudView;

// Coming back to the game: at the start of a visit it counts what the hotel's staff earned while
// the player was away (owed in the save from that moment) and whether today's daily reward waits,
// then, once the splash has gone, opens the welcome-back panel and the reward calendar, one after
// the other. While the hotel is played it keeps the last moment played, and it answers the
// gameplay bar's calendar button and keeps its badge.
class ComebackModule : public game::Module {
public:
    static constexpr int kStampEverySeconds = 5;  // how often play stores the moment it was last played

    // The visit's other modules, read for the staff they built.
    explicit ComebackModule(const std::vector<std::shared_ptr<game::Module>>& modules) : _modules(modules) {}

    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;

    const config::IncomeRates& Rates() const { return _rates; }
    // Cash of day 1 … 7 of the calendar at this hotel; empty when the content has no calendar.
    std::vector<std::int64_t> DailyRewardsCash() const;
    // Opens the reward calendar unless it is open.
    void OpenDailyRewards();
    // Panels still waiting for the splash or for the one before them.
    int PanelsWaiting() const;

protected:
    void Exit() override;

private:
    void OnTick();
    void OnOneSecond();
    void Stamp();
    void UpdateDailyButton();
    bool ViewActive(std::type_index viewType) const;
    GamePlayHudView* Bar() const;

    const std::vector<std::shared_ptr<game::Module>>& _modules;
    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<HudManager> _hudManager;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<engine::Platform> _platform;
    std::shared_ptr<config::GameConfig> _config;

    config::IncomeRates _rates;
    std::optional<WelcomeBackOffer> _welcomeBack;  // still to be shown
    bool _dailyWaiting = false;                    // the calendar still to open by itself
    bool _panelOpen = false;                       // one of the two was open at the last tick
    int _secondsSinceStamp = 0;
};

}  // namespace ui
