#include "panels/ComebackModule.h"

#include <typeindex>

#include "config/AwayClock.h"
#include "config/DailyRewardCalendar.h"
#include "config/GameConfig.h"
#include "config/PendingOfflineCash.h"
#include "config/SaveKeys.h"
#include "core/Log.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "hud/HudManager.h"
#include "level/world/GameManager.h"
#include "panels/DailyRewardHudMediator.h"
#include "panels/GamePlayHudView.h"
#include "panels/HotelEarnings.h"
#include "panels/SplashScreenHudView.h"

namespace ui {

void ComebackModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&ComebackModule::_gameManager);
    fields.Private(&ComebackModule::_hudManager);
    fields.Private(&ComebackModule::_timer);
    fields.Private(&ComebackModule::_platform);
    fields.Private(&ComebackModule::_config);
}

void ComebackModule::Initialize() {
    const config::GameConfig& config = *_config;
    _rates = config::MeasureIncome(HotelEarnersOf(*_gameManager, _modules), config.OfflineWalkSeconds);

    config::AwayClock clock(_platform->prefs, _platform->calendar);
    const double away = clock.SecondsAway();
    const bool playedBefore = _platform->prefs.HasKey(config::keys::kLastPlayedUtc);
    config::PendingOfflineCash pending(_platform->prefs);
    _welcomeBack.reset();
    if (away >= config.OfflineMinSeconds && away > 0) {
        const std::int64_t cash = config::AwayCash(config, _rates.Away, away);
        core::Log::Info("Back after " + std::to_string(static_cast<std::int64_t>(away)) +
                        " s away: " + std::to_string(cash) + " cash earned");
        if (cash > 0) pending.Add(cash, static_cast<std::int64_t>(away));
        if (cash <= 0 && _rates.Blocker != config::AwayEarningsBlocker::None) {
            WelcomeBackOffer offer;
            offer.Seconds = static_cast<std::int64_t>(away);
            offer.CountedHours = config.OfflineMaxHours;
            offer.Blocker = _rates.Blocker;
            // What a receptionist and cleaners serving every bought room would have brought in.
            offer.StaffWouldEarn = config::AwayCash(config, _rates.Served, away);
            _welcomeBack = offer;
        }
    }
    // Owed from this or an earlier start that ended before the player collected it.
    const config::PendingOfflineCash::Owed owed = pending.Load();
    if (owed.Cash > 0) {
        WelcomeBackOffer offer;
        offer.Cash = owed.Cash;
        offer.Seconds = owed.Seconds;
        offer.CountedHours = config.OfflineMaxHours;
        _welcomeBack = offer;
    }
    // In the same commit as what was counted: a restart counts the absence no second time.
    clock.Stamp();

    config::DailyRewardCalendar calendar(_platform->prefs);
    // A new game's first day is the guide's: the calendar waits behind its badge until the next.
    if (!playedBefore) calendar.MarkShownToday();
    _dailyWaiting = !config.DailyRewards.empty() && calendar.CanClaim() && !calendar.ShownToday();
    _panelOpen = false;
    _secondsSinceStamp = 0;

    _subscriptions.Add(_timer->TICK(), this, &ComebackModule::OnTick);
    _subscriptions.Add(_timer->ONE_SECOND_TICK(), this, &ComebackModule::OnOneSecond);
    _subscriptions.Add(_platform->engine.APPLICATION_QUIT, this, &ComebackModule::Stamp);
    if (GamePlayHudView* bar = Bar(); bar != nullptr && bar->_dailyButton != nullptr)
        _subscriptions.Add(bar->_dailyButton->ON_CLICK, this, &ComebackModule::OpenDailyRewards);
    UpdateDailyButton();
}

void ComebackModule::Exit() {
    // No stamp here: a visit ends on a reload or a trip to another hotel, and the periodic stamp is
    // at most a few seconds old; a calendar moved on before the reload counts as time away.
    _welcomeBack.reset();
    _dailyWaiting = false;
}

std::vector<std::int64_t> ComebackModule::DailyRewardsCash() const {
    std::vector<std::int64_t> cash;
    for (const config::DailyRewardConfig& day : _config->DailyRewards)
        cash.push_back(config::DailyRewardCash(day.IncomeMinutes, day.MinCash, _rates.Served));
    return cash;
}

int ComebackModule::PanelsWaiting() const {
    return (_welcomeBack ? 1 : 0) + (_dailyWaiting ? 1 : 0);
}

bool ComebackModule::ViewActive(std::type_index viewType) const {
    const auto* view = dynamic_cast<const BaseHud*>(&_hudManager->FindView(viewType));
    return view != nullptr && view->IsActive();
}

GamePlayHudView* ComebackModule::Bar() const {
    return dynamic_cast<GamePlayHudView*>(&_hudManager->FindView(typeid(GamePlayHudView)));
}

void ComebackModule::OpenDailyRewards() {
    if (_config->DailyRewards.empty() || ViewActive(typeid(DailyRewardHudView))) return;
    _hudManager->ShowAdditional<DailyRewardHudMediator>(DailyRewardsCash());
    _panelOpen = true;
}

void ComebackModule::OnTick() {
    // Most frames of a visit: nothing waits and nothing of ours is open.
    if (!_panelOpen && !_welcomeBack && !_dailyWaiting) return;
    const bool open = ViewActive(typeid(WelcomeBackHudView)) || ViewActive(typeid(DailyRewardHudView));
    if (_panelOpen && !open) {
        // A panel was dismissed: take its mediator off the list and show what changed on the bar.
        _hudManager->HideAdditional<WelcomeBackHudMediator>();
        _hudManager->HideAdditional<DailyRewardHudMediator>();
        UpdateDailyButton();
    }
    _panelOpen = open;
    if (open || ViewActive(typeid(SplashScreenHudView))) return;
    if (_welcomeBack) {
        const WelcomeBackOffer offer = *_welcomeBack;
        _welcomeBack.reset();
        _hudManager->ShowAdditional<WelcomeBackHudMediator>(offer);
    } else if (_dailyWaiting) {
        _dailyWaiting = false;
        config::DailyRewardCalendar(_platform->prefs).MarkShownToday();
        OpenDailyRewards();
    } else {
        return;
    }
    _panelOpen = true;
}

void ComebackModule::OnOneSecond() {
    if (++_secondsSinceStamp < kStampEverySeconds) return;
    _secondsSinceStamp = 0;
    Stamp();
}

void ComebackModule::Stamp() {
    config::AwayClock(_platform->prefs, _platform->calendar).Stamp();
}

void ComebackModule::UpdateDailyButton() {
    GamePlayHudView* bar = Bar();
    if (bar == nullptr) return;
    const bool calendar = !_config->DailyRewards.empty();
    bar->SetDailyButtonVisible(calendar);
    bar->SetDailyBadgeVisible(calendar && config::DailyRewardCalendar(_platform->prefs).CanClaim());
}

}  // namespace ui
