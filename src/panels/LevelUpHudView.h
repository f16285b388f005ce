#pragma once

#include "hud/BaseHud.h"
#include "panels/HudTexts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ui {

// The hotel reached a new level: the level and the cash reward that closing pays.
class LevelUpHudView : public BaseHud, public IHudTexts {
public:
    engine::Button* CloseButton() const { return _closeButton; }

    void SetLvl(int lvl);
    // The cash icon, a space and the reward.
    void SetReward(int reward);

    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    engine::Button* _closeButton = nullptr;
    engine::Text* _lvlText = nullptr;
    engine::Text* _rewardText = nullptr;

protected:
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}
};

}  // namespace ui
