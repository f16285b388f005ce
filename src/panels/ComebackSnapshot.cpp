/*
 * Builds two JSON objects, "offline" and "daily", and hangs them on the caller's state. What is
 * saved comes straight from the store through short-lived config readers, so it is reported with
 * or without a running module. The hotel's rates, the blocker, the waiting panels and the reward
 * amounts exist only while a module does.
 */
#include "panels/ComebackSnapshot.h"

#include <string>

#include "config/DailyRewardCalendar.h"
#include "config/PendingOfflineCash.h"
#include "config/SaveKeys.h"
#include "engine/prefs/PrefsStore.h"
#include "panels/ComebackModule.h"

namespace ui {
namespace {

std::string BlockerName(config::AwayEarningsBlocker blocker) {
    switch (blocker) {
        case config::AwayEarningsBlocker::None:
            return "";
        case config::AwayEarningsBlocker::NoReceptionist:
            return "NoReceptionist";
        case config::AwayEarningsBlocker::NoCleaner:
            return "NoCleaner";
    }
    // Reached only by a value outside the three named above; it keeps every path returning a
    // string.
    return "";
}

}  // namespace

void AddComebackSnapshot(engine::Json& state, engine::PrefsStore& store, const ComebackModule* module) {
    const config::PendingOfflineCash::Owed owed = config::PendingOfflineCash(store).Load();
    engine::Json offline = engine::Json::object();
    offline["pending"] = owed.Cash;
    offline["pendingSeconds"] = owed.Seconds;
    offline["lastPlayed"] = store.GetString(config::keys::kLastPlayedUtc);
    // Without a module these four keys are left out rather than written as zero, so a reader has
    // to test for them.
    if (module != nullptr) {
        // Rates are kept per second: 0.5 is reported as 1800 per hour.
        offline["awayPerHour"] = module->Rates().Away * 3600.0;
        offline["servedPerHour"] = module->Rates().Served * 3600.0;
        offline["blocker"] = BlockerName(module->Rates().Blocker);
        offline["panelsWaiting"] = module->PanelsWaiting();
    }
    state["offline"] = std::move(offline);

    const config::DailyRewardCalendar calendar(store);
    engine::Json daily = engine::Json::object();
    daily["day"] = calendar.Day();
    daily["claimed"] = calendar.Claimed();
    daily["canClaim"] = calendar.CanClaim();
    daily["lastClaimedDay"] = calendar.LastClaimedDay();
    // Unlike the rates, "rewards" is written even without a module, as an empty array.
    engine::Json rewards = engine::Json::array();
    if (module != nullptr) {
        for (const std::int64_t cash : module->DailyRewardsCash()) rewards.push_back(cash);
    }
    daily["rewards"] = std::move(rewards);
    state["daily"] = std::move(daily);
}

}  // namespace ui
