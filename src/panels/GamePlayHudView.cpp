#include "panels/GamePlayHudView.h"

#include <algorithm>
#include <string>

#include "core/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui {

void GamePlayHudView::SetHotelsButtonVisible(bool visible) {
    if (_hotelsButton != nullptr) _hotelsButton->GetGameObject().SetActive(visible);
}

bool GamePlayHudView::HotelsButtonVisible() const {
    return _hotelsButton != nullptr && _hotelsButton->GetGameObject().ActiveSelf();
}

void GamePlayHudView::OnModelChanged(config::GameModel& model) {
    SetLabel(_cashText, core::MathUtil::NiceCash(model.Cash));
    const int lvl = model.LoadLvl();
    SetLabel(_lvlText, std::to_string(lvl));
    SetLabel(_starsText, StarsText);
    const int progress = model.LoadProgress();
    float fill = 1.0f;
    if (lvl < MaxLevels) {
        SetLabel(_progressText, std::to_string(progress) + "/" + std::to_string(MaxProgress));
        // A level without points (or progress past the total, for the moment before the level
        // rises) shows a full bar rather than a bar outside its frame.
        if (MaxProgress > 0) {
            fill = std::clamp(static_cast<float>(progress) / static_cast<float>(MaxProgress), 0.0f, 1.0f);
        }
    } else {
        SetLabel(_progressText, std::string(kMaxWord));
    }
    if (_progressFillImage != nullptr) _progressFillImage->FillAmount = fill;
}

std::vector<IHudTexts::NamedText> GamePlayHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_cashText != nullptr) texts.emplace_back("_cashText", _cashText);
    if (_lvlText != nullptr) texts.emplace_back("_lvlText", _lvlText);
    if (_progressText != nullptr) texts.emplace_back("_progressText", _progressText);
    return texts;
}

}  // namespace ui
