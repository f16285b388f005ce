#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hud/Mediator.h"
#include "panels/DailyRewardHudView.h"

namespace engine {
struct Platform;
}
namespace level {
class GameManager;
}

namespace ui {

// The seven-day reward calendar: shows the week's rewards with today's highlighted and pays
// today's, once, when the player claims it. The claim and its cash are one commit.
class DailyRewardHudMediator : public Mediator<DailyRewardHudView> {
public:
    // Cash of day 1 … 7 at the hotel being played.
    explicit DailyRewardHudMediator(std::vector<std::int64_t> rewards) : _rewards(std::move(rewards)) {}

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    const std::vector<std::int64_t>& Rewards() const { return _rewards; }
    void OnClaimClick();
    void OnCloseClick();

protected:
    void Show() override;

private:
    void Redraw();

    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<engine::Platform> _platform;
    std::vector<std::int64_t> _rewards;
};

}  // namespace ui
