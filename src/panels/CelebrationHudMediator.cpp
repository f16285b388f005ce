/*
 * Fills the end-of-chain panel from the saved counters and keeps its confetti moving. Show loads
 * the figures once as the panel opens, then subscribes to the close button and the timer's tick.
 * OnTick hands the elapsed time to the view, which does the moving itself. Closing hides this
 * panel before the hotels panel is opened.
 */
#include "panels/CelebrationHudMediator.h"

#include <cstdio>

#include "config/PlayStats.h"
#include "core/MathUtil.h"
#include "core/Timer.h"
#include "engine/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/HudManager.h"
#include "panels/HotelsHudMediator.h"
#include "world/GameConstants.h"

namespace ui {

void CelebrationHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&CelebrationHudMediator::_platform);
    fields.Private(&CelebrationHudMediator::_timer);
    fields.Private(&CelebrationHudMediator::_hudManager);
    Mediator<CelebrationHudView>::DeclareInjectedFields(fields);
}

std::string CelebrationHudMediator::PlayTimeText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[48];
    // From one hour up the seconds are dropped: 3900 gives 3900 / 3600 = 1 and 65 % 60 = 5, "1 h
    // 05 min". Below that, 727 gives 12 and 7, "12 min 07 s".
    if (seconds >= 3600) {
        std::snprintf(text, sizeof text, "%lld h %02lld min", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60));
    } else {
        std::snprintf(text, sizeof text, "%lld min %02lld s", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    }
    return text;
}

void CelebrationHudMediator::ShowStats(CelebrationHudView& view, const config::PlayStats& stats) {
    // A label the content left out is skipped, so a panel with fewer figures still works.
    const auto say = [](engine::Text* label, const char* key, std::string figure) {
        if (label != nullptr) label->SetKey(key, {std::move(figure)});
    };
    if (view._titleText != nullptr) view._titleText->SetKey(kTitle);
    say(view._hotelsText, "end.hotels", std::to_string(stats.HotelsFinished));
    say(view._guestsText, "end.guests", core::MathUtil::NiceCash(stats.GuestsServed));
    say(view._cashText, "end.cash",
        std::string(game::GameConstants::CashIcon) + " " + core::MathUtil::NiceCash(stats.CashEarned));
    say(view._timeText, "end.time", PlayTimeText(stats.SecondsPlayed));
}

void CelebrationHudMediator::Show() {
    CelebrationHudView& view = *View();
    ShowStats(view, config::PlayStats::Load(_platform->prefs));
    // Seen once is enough: a stop with the panel open does not show it again.
    config::PlayStats::SaveCelebrationShown(_platform->prefs);
    // Zero seconds leaves the clock alone but puts the pieces in their places before the first
    // tick.
    view.AnimateConfetti(0.0f);
    if (view.CloseButton() != nullptr)
        _subscriptions.Add(view.CloseButton()->ON_CLICK, this, &CelebrationHudMediator::OnCloseButtonClick);
    _subscriptions.Add(_timer->TICK(), this, &CelebrationHudMediator::OnTick);
}

void CelebrationHudMediator::OnTick() {
    if (CelebrationHudView* view = View()) view->AnimateConfetti(_timer->DeltaTime());
}

void CelebrationHudMediator::OnCloseButtonClick() {
    // Held locally so that opening the next panel does not depend on this mediator's own field
    // after the hide.
    const std::shared_ptr<HudManager> hudManager = _hudManager;
    InternalHide();
    HotelsHudMediator::Open(*hudManager);
}

}  // namespace ui
