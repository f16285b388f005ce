/*
 * Shows what was earned while the player was away and pays it out, once for a plain collect or
 * multiplied after a rewarded advert. Show fills the panel from the offer and then subscribes to
 * the buttons, the timer and the advert reward. Both ways of collecting end in Pay, which takes
 * the sum from the saved pending record and not from the offer on display, and then hides the
 * panel.
 */
#include "panels/WelcomeBackHudMediator.h"

#include <cmath>

#include "config/GameModel.h"
#include "config/PendingOfflineCash.h"
#include "core/Log.h"
#include "core/MathUtil.h"
#include "core/Saturating.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "level/world/GameManager.h"
#include "panels/ComebackTexts.h"
#include "world/GameConstants.h"

namespace ui {
namespace {

std::string Cash(std::int64_t amount) {
    return std::string(game::GameConstants::CashIcon) + " " + core::MathUtil::NiceCash(amount);
}

// Whole hours are written as hours and the rest as minutes: 8.0 gives "8 h" and 1.5 gives "90
// min". The small tolerance lets a value such as 7.9999999 still count as whole.
std::string HoursText(double hours) {
    const double whole = std::round(hours);
    if (std::abs(hours - whole) < 1e-6) return std::to_string(static_cast<long long>(whole)) + " h";
    return std::to_string(static_cast<long long>(std::round(hours * 60))) + " min";
}

}  // namespace

void WelcomeBackHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&WelcomeBackHudMediator::_gameManager);
    fields.Private(&WelcomeBackHudMediator::_timer);
    fields.Private(&WelcomeBackHudMediator::_platform);
    Mediator<WelcomeBackHudView>::DeclareInjectedFields(fields);
}

// Shows the two largest units and drops the remainder: 93,784 seconds are 1,563 minutes or 26
// hours, written "1 d 2 h", and 3,700 seconds give "1 h 1 min". A negative time counts as zero and
// gives "0 min".
std::string WelcomeBackHudMediator::FormatAwayTime(std::int64_t seconds) {
    const std::int64_t minutes = std::max<std::int64_t>(0, seconds) / 60;
    const std::int64_t hours = minutes / 60, days = hours / 24;
    if (days > 0) return std::to_string(days) + " d " + std::to_string(hours % 24) + " h";
    if (hours > 0) return std::to_string(hours) + " h " + std::to_string(minutes % 60) + " min";
    return std::to_string(minutes) + " min";
}

void WelcomeBackHudMediator::Show() {
    namespace texts = comeback_texts;
    WelcomeBackHudView& view = *View();
    const engine::Localization& words = _platform->engine.GetLocalization();
    // The capped wording needs a positive limit and a longer absence: with 2 counted hours, 7,200
    // seconds away is not capped but 7,201 is.
    const bool capped =
        _offer.CountedHours > 0 && static_cast<double>(_offer.Seconds) > _offer.CountedHours * 3600.0;
    view.SetAway(capped ? words.Text(texts::kAwayCapped,
                                     {FormatAwayTime(_offer.Seconds), HoursText(_offer.CountedHours)})
                        : words.Text(texts::kAway, {FormatAwayTime(_offer.Seconds)}));
    view.SetAmount(Cash(_offer.Cash));
    const bool earned = _offer.Cash > 0;
    switch (_offer.Blocker) {
        case config::AwayEarningsBlocker::None:
            // An empty hint replaces whatever text the label held when there is nothing to report.
            view.SetHint(earned ? words.Text(texts::kStaffEarned) : std::string());
            break;
        case config::AwayEarningsBlocker::NoReceptionist:
            view.SetHint(words.Text(texts::kHireReceptionist) + "\n" +
                         words.Text(texts::kStaffWouldHaveEarned, {Cash(_offer.StaffWouldEarn)}));
            break;
        case config::AwayEarningsBlocker::NoCleaner:
            view.SetHint(words.Text(texts::kHireCleaner) + "\n" +
                         words.Text(texts::kStaffWouldHaveEarned, {Cash(_offer.StaffWouldEarn)}));
            break;
    }
    view.SetCollectLabel(words.Text(earned ? texts::kCollect : texts::kNothingToCollect));
    // Doubling is offered only when there is cash to double.
    view.SetDoubleShown(earned);
    if (earned) _platform->engine.GetSound().Play(engine::SoundCue::Sparkle);
    // Sets the double button's state at once, so that it does not wait for the first tick.
    OnTick();

    if (view._collectButton != nullptr)
        _subscriptions.Add(view._collectButton->ON_CLICK, this, &WelcomeBackHudMediator::OnCollectClick);
    if (view._doubleButton != nullptr)
        _subscriptions.Add(view._doubleButton->ON_CLICK, this, &WelcomeBackHudMediator::OnDoubleClick);
    _subscriptions.Add(_timer->TICK(), this, &WelcomeBackHudMediator::OnTick);
    // Without an adverts manager the panel still opens and can be collected from; only the
    // doubling is out of reach.
    if (ads::AdsManager* manager = ads::AdsManager::Instance())
        _subscriptions.Add(manager->OnRewardEarned, this, &WelcomeBackHudMediator::OnRewardEarned);
}

void WelcomeBackHudMediator::OnTick() {
    // The doubling waits for an advert that can be shown; collecting never waits.
    const ads::AdsManager* manager = ads::AdsManager::Instance();
    if (WelcomeBackHudView* view = View())
        view->SetDoubleInteractable(manager != nullptr && manager->IsRewardedReady());
}

void WelcomeBackHudMediator::OnCollectClick() {
    Pay(1);
}

void WelcomeBackHudMediator::OnDoubleClick() {
    ads::AdsManager* manager = ads::AdsManager::Instance();
    // With no manager the tap does nothing and the panel stays open.
    if (manager == nullptr) return;
    // Paid only when the advert was watched to its end (OnRewardEarned); otherwise the panel stays.
    manager->ShowRewardedAd(ads::AdsManager::RewardType::WELCOME_BACK_DOUBLE);
}

void WelcomeBackHudMediator::OnRewardEarned(ads::AdsManager::RewardType type) {
    // The event carries other reward types too, such as those of the shop, and these must not pay
    // out here.
    if (type == ads::AdsManager::RewardType::WELCOME_BACK_DOUBLE) Pay(kAdvertMultiplier);
}

void WelcomeBackHudMediator::Pay(int multiplier) {
    config::PendingOfflineCash pending(_platform->prefs);
    // The saved record decides what is paid: if it holds nothing, no cash is added and the panel
    // just closes.
    const std::int64_t owed = pending.Load().Cash;
    if (owed > 0) {
        std::int64_t paid = owed;
        // Adds the sum again for each multiple after the first, so that a huge amount stops at the
        // limit where a multiplication could overflow. With 300 owed, a multiplier of 1 skips the
        // loop and pays 300, and 2 runs it once and pays 600.
        for (int i = 1; i < multiplier; ++i) paid = core::SaturatingAdd(paid, owed);
        config::GameModel& model = *_gameManager->Model;
        model.Cash = core::SaturatingAdd(model.Cash, paid);
        // The new balance is saved before the pending record is cleared; in the opposite order, a
        // stop between the two could lose the money.
        model.Save();
        pending.Clear();
        model.SetChanged();
        core::Log::Info("Earnings while away paid: " + std::to_string(paid) + " cash");
        _platform->engine.GetSound().Play(engine::SoundCue::Coin);
    }
    InternalHide();
}

}  // namespace ui
