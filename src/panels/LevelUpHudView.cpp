#include "panels/LevelUpHudView.h"

#include <string>

#include "world/GameConstants.h"

namespace ui {

void LevelUpHudView::SetLvl(int lvl) {
    SetLabel(_lvlText, std::to_string(lvl));
}

void LevelUpHudView::SetReward(int reward) {
    SetLabel(_rewardText, std::string(game::GameConstants::CashIcon) + " " + std::to_string(reward));
}

std::vector<IHudTexts::NamedText> LevelUpHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_lvlText != nullptr) texts.emplace_back("_lvlText", _lvlText);
    if (_rewardText != nullptr) texts.emplace_back("_rewardText", _rewardText);
    return texts;
}

}  // namespace ui
