#pragma once

#include <string>
#include <vector>

#include "hud/BaseHud.h"
#include "panels/HudTexts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ui {

class DailyRewardDayView;

// The seven-day reward calendar: one slot per day, the button that takes today's reward and the
// one that closes the panel.
class DailyRewardHudView : public BaseHud, public IHudTexts {
public:
    const std::vector<DailyRewardDayView*>& Days() const { return _days; }
    void SetClaimable(bool claimable, std::string label);

    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    engine::Button* _closeButton = nullptr;
    engine::Button* _claimButton = nullptr;
    engine::Text* _claimText = nullptr;
    engine::Text* _infoText = nullptr;
    std::vector<DailyRewardDayView*> _days;  // day 1 … 7

protected:
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}
};

}  // namespace ui
