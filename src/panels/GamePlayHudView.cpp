/*
 * Draws the gameplay bar: a model change rewrites the level, stars and progress, while the cash
 * figure moves towards the wallet frame by frame. OnModelChanged gives the counter its target and
 * Update advances it, writing the text again when Advance returns true. The bonus button is driven
 * from outside through ShowBonusOffer, which remembers the last offer and caption.
 */
#include "panels/GamePlayHudView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/MathUtil.h"
#include "engine/Engine.h"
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

std::string GamePlayHudView::BonusAmountText(int amount) {
    return "+" + std::to_string(amount);
}

std::string GamePlayHudView::BonusCooldownText(double secondsLeft) {
    // Rounding up keeps 0:00 for when no time is left: 0.2 second gives 0:01, 178.4 seconds become
    // 179 and give 2:59, and a negative time is held at 0:00. The added zero makes 65 seconds read
    // 1:05, not 1:5.
    const int seconds = std::max(0, static_cast<int>(std::ceil(secondsLeft)));
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void GamePlayHudView::ShowBonusOffer(BonusOffer offer, const std::string& caption) {
    // The mediator calls this at each tick, so a repeat is dropped before a widget is touched. The
    // caption is compared too, since a running cool-down keeps the same offer while its text
    // changes.
    if (offer == _bonusOffer && caption == _bonusCaption) return;
    _bonusOffer = offer;
    _bonusCaption = caption;
    if (_bonusButton == nullptr) return;
    _bonusButton->GetGameObject().SetActive(offer != BonusOffer::Hidden);
    const bool tappable = offer == BonusOffer::Ready;
    _bonusButton->Interactable = tappable;
    if (_bonusImage != nullptr) {
        // The scene's colour is taken before the first change overwrites it. Read later, it could
        // be the inactive colour, and the button would not get its own back.
        if (!_bonusActiveColor) _bonusActiveColor = _bonusImage->Color;
        _bonusImage->Color = tappable ? *_bonusActiveColor : _bonusInactiveColor;
    }
    SetLabel(_bonusText, caption);
    if (_bonusStatusText != nullptr) {
        // The word is a string table key, while the other offers empty the text so that an earlier
        // notice does not stay.
        if (offer == BonusOffer::NoAdvert)
            _bonusStatusText->SetKey(std::string(kNoAdvertWord));
        else
            _bonusStatusText->SetText({});
    }
}

void GamePlayHudView::SetDailyButtonVisible(bool visible) {
    if (_dailyButton != nullptr) _dailyButton->GetGameObject().SetActive(visible);
}

void GamePlayHudView::SetDailyBadgeVisible(bool visible) {
    if (_dailyBadge != nullptr) _dailyBadge->SetActive(visible);
}

bool GamePlayHudView::DailyBadgeVisible() const {
    return _dailyBadge != nullptr && _dailyBadge->ActiveSelf();
}

void GamePlayHudView::Update() {
    if (_cash.Advance(GetEngine().GetTime().DeltaTime()))
        SetLabel(_cashText, core::MathUtil::NiceCash(_cash.Shown()));
}

void GamePlayHudView::OnModelChanged(config::GameModel& model) {
    // The target is set before Shown is read, so a change that the counter shows without counting
    // reaches the text in this call.
    _cash.SetTarget(model.Cash);
    SetLabel(_cashText, core::MathUtil::NiceCash(_cash.Shown()));
    const int lvl = model.LoadLvl();
    SetLabel(_lvlText, std::to_string(lvl));
    SetLabel(_starsText, StarsText);
    const int progress = model.LoadProgress();
    // Full is the default, kept at the highest level and for a total of 0. Otherwise the bar shows
    // the share: 30 points of 120 fill 0.25, and 130 of 120 are cut to 1. The casts matter, as
    // dividing the integers would give 0 for 30 of 120.
    float fill = 1.0f;
    if (lvl < MaxLevels) {
        SetLabel(_progressText, std::to_string(progress) + "/" + std::to_string(MaxProgress));
        // A level without points (or progress past the total, for the moment before the level
        // rises) shows a full bar rather than a bar outside its frame.
        if (MaxProgress > 0) {
            fill = std::clamp(static_cast<float>(progress) / static_cast<float>(MaxProgress), 0.0f, 1.0f);
        }
    } else {
        if (_progressText != nullptr) _progressText->SetKey(std::string(kMaxWord));
    }
    if (_progressFillImage != nullptr) _progressFillImage->FillAmount = fill;
}

// Texts missing from the content are left out, so a caller gets no null pointers.
std::vector<IHudTexts::NamedText> GamePlayHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_cashText != nullptr) texts.emplace_back("_cashText", _cashText);
    if (_lvlText != nullptr) texts.emplace_back("_lvlText", _lvlText);
    if (_progressText != nullptr) texts.emplace_back("_progressText", _progressText);
    if (_bonusText != nullptr) texts.emplace_back("_bonusText", _bonusText);
    if (_bonusStatusText != nullptr) texts.emplace_back("_bonusStatusText", _bonusStatusText);
    return texts;
}

}  // namespace ui
