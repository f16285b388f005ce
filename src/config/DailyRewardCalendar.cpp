/*
 * Runs the reward calendar straight off the preference store, with no state of its own. Login()
 * builds a token from the login date and the streak count, and claiming or showing stores that
 * token. Whether either has happened is found by comparing the stored token with the current one,
 * so a newly counted login reopens both.
 */
#include "config/DailyRewardCalendar.h"

#include <algorithm>
#include <string>

#include "config/DailyRewardConfig.h"
#include "config/SaveKeys.h"
#include "engine/prefs/PrefsStore.h"

namespace config {

std::string DailyRewardCalendar::Login() const {
    // The streak's count with the date: two counted logins can never share both.
    const std::string date = _store.GetString(keys::kLoginDate);
    return date.empty() ? date : date + " " + std::to_string(std::max(1, _store.GetInt(keys::kLoginDays, 1)));
}

int DailyRewardCalendar::Day() const {
    const int streak = std::max(1, _store.GetInt(keys::kLoginDays, 1));
    // Streak 7 gives 6 % 7 + 1 = 7, streak 8 gives 7 % 7 + 1 = 1.
    return (streak - 1) % static_cast<int>(kDailyRewardDays) + 1;
}

bool DailyRewardCalendar::Claimed() const {
    const std::string login = Login();
    return !login.empty() && _store.GetString(keys::kDailyClaimedLogin) == login;
}

bool DailyRewardCalendar::ShownToday() const {
    const std::string login = Login();
    return !login.empty() && _store.GetString(keys::kDailyShownLogin) == login;
}

void DailyRewardCalendar::MarkShownToday() {
    if (!HasLogin()) return;
    _store.SetString(keys::kDailyShownLogin, Login());
    _store.Save();
}

bool DailyRewardCalendar::Claim() {
    if (!CanClaim()) return false;
    _store.SetString(keys::kDailyClaimedLogin, Login());
    _store.SetInt(keys::kDailyClaimedDay, Day());
    _store.Save();
    return true;
}

int DailyRewardCalendar::LastClaimedDay() const {
    return std::clamp(_store.GetInt(keys::kDailyClaimedDay), 0, static_cast<int>(kDailyRewardDays));
}

}  // namespace config
