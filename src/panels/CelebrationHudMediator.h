#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hud/Mediator.h"
#include "panels/CelebrationHudView.h"

namespace config {
struct PlayStats;
}
namespace core {
class Timer;
}
namespace engine {
struct Platform;
}

namespace ui {

class HudManager;

// The last hotel is finished: the chain's figures from the saved counters, under confetti. Going
// on opens the hotels panel, where the finished hotels can be renovated.
class CelebrationHudMediator : public Mediator<CelebrationHudView> {
public:
    static constexpr const char* kTitle = "end.title";  // keys of the string tables, as its figures

    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void OnCloseButtonClick();

    // "1 h 05 min", "12 min 07 s".
    static std::string PlayTimeText(std::int64_t seconds);
    static void ShowStats(CelebrationHudView& view, const config::PlayStats& stats);

protected:
    void Show() override;

private:
    void OnTick();

    std::shared_ptr<engine::Platform> _platform;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<HudManager> _hudManager;
};

}  // namespace ui
