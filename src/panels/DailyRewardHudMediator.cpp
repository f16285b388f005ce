/*
 * Runs the reward calendar panel from the cash list given at construction and the calendar kept in
 * the prefs. Show wires the buttons and draws; a claim marks the day in the calendar, adds the
 * cash to the game model, saves, and draws again. Redraw reads the calendar afresh each time, so
 * the slots and the claim button follow the stored state and no copy of it is held here.
 */
#include "panels/DailyRewardHudMediator.h"

#include <string>

#include "config/DailyRewardCalendar.h"
#include "config/GameModel.h"
#include "core/Log.h"
#include "core/MathUtil.h"
#include "core/Saturating.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/world/GameManager.h"
#include "panels/ComebackTexts.h"
#include "panels/DailyRewardDayView.h"
#include "world/GameConstants.h"

namespace ui {

void DailyRewardHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&DailyRewardHudMediator::_gameManager);
    fields.Private(&DailyRewardHudMediator::_platform);
    Mediator<DailyRewardHudView>::DeclareInjectedFields(fields);
}

void DailyRewardHudMediator::Show() {
    DailyRewardHudView& view = *View();
    if (view._infoText != nullptr) view._infoText->SetKey(std::string(comeback_texts::kDailyInfo));
    Redraw();
    if (view._claimButton != nullptr)
        _subscriptions.Add(view._claimButton->ON_CLICK, this, &DailyRewardHudMediator::OnClaimClick);
    if (view._closeButton != nullptr)
        _subscriptions.Add(view._closeButton->ON_CLICK, this, &DailyRewardHudMediator::OnCloseClick);
}

void DailyRewardHudMediator::Redraw() {
    DailyRewardHudView* view = View();
    if (view == nullptr) return;
    const config::DailyRewardCalendar calendar(_platform->prefs);
    const int today = calendar.Day();
    const bool claimed = calendar.Claimed();
    for (std::size_t i = 0; i < view->Days().size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        // Slots and rewards are separate lists: a slot beyond the end of the rewards shows zero
        // cash instead of reading past them.
        const std::int64_t cash = i < _rewards.size() ? _rewards[i] : 0;
        using Look = DailyRewardDayView::Look;
        // With today = 3, days 1 and 2 are Past and 4 onwards are Coming; day 3 is Claimed or
        // Today depending on the stored claim.
        const Look look = day < today   ? Look::Past
                          : day > today ? Look::Coming
                          : claimed     ? Look::Claimed
                                        : Look::Today;
        view->Days()[i]->Show(
            day, std::string(game::GameConstants::CashIcon) + " " + core::MathUtil::NiceCash(cash), look);
    }
    const bool claimable = calendar.CanClaim();
    view->SetClaimable(
        claimable, _platform->engine.GetLocalization().Text(claimable ? comeback_texts::kClaim
                                                                      : comeback_texts::kComeBackTomorrow));
}

void DailyRewardHudMediator::OnClaimClick() {
    config::DailyRewardCalendar calendar(_platform->prefs);
    const int day = calendar.Day();
    const std::size_t index = static_cast<std::size_t>(day - 1);
    // The index is tested first, so a day without a reward never reaches Claim() and uses nothing
    // up. A day of 0 would wrap to a huge index and be turned away here too. When Claim() refuses,
    // no cash is paid.
    if (index >= _rewards.size() || !calendar.Claim()) return;
    const std::int64_t cash = _rewards[index];
    config::GameModel& model = *_gameManager->Model;
    // Saturating, so a very large balance stops at the limit instead of overflowing.
    model.Cash = core::SaturatingAdd(model.Cash, cash);
    model.Save();
    model.SetChanged();
    core::Log::Info("Daily reward claimed: day " + std::to_string(day) + ", " + std::to_string(cash) +
                    " cash");
    // With seven rewards only day 7 (index 6) gets the fanfare.
    const bool lastDay = index + 1 == _rewards.size();
    _platform->engine.GetSound().Play(lastDay ? engine::SoundCue::Fanfare : engine::SoundCue::Coin);
    // Turns today's slot to Claimed and updates the button and its label.
    Redraw();
}

void DailyRewardHudMediator::OnCloseClick() {
    InternalHide();
}

}  // namespace ui
