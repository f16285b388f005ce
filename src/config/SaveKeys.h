#pragma once

#include <string_view>

// The keys of the preference store. They are the saved format: renaming one loses players' data.
namespace config::keys {

inline constexpr std::string_view kModel = "model";                       // the player's record (JSON)
inline constexpr std::string_view kModelUnreadable = "model.unreadable";  // a record that could not be read
inline constexpr std::string_view kHotelLvl = "HotelLvl";                 // + hotel index
inline constexpr std::string_view kHotelProgress = "HotelProgress";       // + hotel index
inline constexpr std::string_view kIsPurchased = "IsPurchased";           // + entity id
inline constexpr std::string_view kVibration = "Vibration";  // 1: short vibrations on big moments, 0: none
inline constexpr std::string_view kLvl = "Lvl";              // + entity id
inline constexpr std::string_view kCash = "Cash";            // + entity id, decimal text
inline constexpr std::string_view kIsUsed = "IsUsed";        // + entity id
inline constexpr std::string_view kVisualIndex = "VisualIndex";      // + entity id
inline constexpr std::string_view kVisitsCount = "VisitsCount";      // + entity id
inline constexpr std::string_view kPricePurchase = "PricePurchase";  // + entity id, cash still owed
inline constexpr std::string_view kPriceUpdate = "PriceUpdate";      // + entity id, cash still owed
// Progress granted but not yet landed on the bar (its sprites were flying), + hotel index.
inline constexpr std::string_view kPendingProgress = "PendingProgress";
inline constexpr std::string_view kPendingLevelReward = "PendingLevelReward";  // level-up cash not yet paid
inline constexpr std::string_view kWatchAdsTimes = "watch_ads_times";
inline constexpr std::string_view kLoginDays = "login_days";
inline constexpr std::string_view kLoginDate = "login_date";                        // ISO 8601 local time
inline constexpr std::string_view kTargetLoginDays = "target_login_days";           // + character index
inline constexpr std::string_view kTargetWatchAdsTimes = "target_watch_ads_times";  // + character index
inline constexpr std::string_view kScenarioIndex = "scenarioIndex";                 // product id +
inline constexpr std::string_view kScenarioDate = "scenarioDate";                   // product id +
inline constexpr std::string_view kAllScenariosDate = "allScenariosDate";           // product id +
inline constexpr std::string_view kPendingRewardType = "PendingRewardType";
// 1 once the first-minutes guide is over: as it is in the first hotel, + hotel index in the others.
inline constexpr std::string_view kGuideDone = "guide_done";
// The hotel chain's end and its renovations, each + hotel index unless said otherwise.
inline constexpr std::string_view kHotelStars = "HotelStars";        // renovations done, 0 to the maximum
inline constexpr std::string_view kHotelStarted = "HotelStarted";    // 1 once its start purse was given
inline constexpr std::string_view kHotelFinished = "HotelFinished";  // 1 while at its last level
inline constexpr std::string_view kRenovationPending = "RenovationPending";  // hotel index to renovate
inline constexpr std::string_view kHotelsFinished = "HotelsFinished";        // times any hotel was finished
inline constexpr std::string_view kGuestsServed = "GuestsServed";            // guests checked in, all hotels
inline constexpr std::string_view kCashEarned = "CashEarned";                // cash collected, decimal text
inline constexpr std::string_view kTimePlayed = "TimePlayed";                // seconds of play
inline constexpr std::string_view kCelebrationShown = "CelebrationShown";    // 1 once the end was celebrated
inline constexpr std::string_view kLanguage = "Language";              // the language the player chose ("de")
inline constexpr std::string_view kLastPlayedUtc = "last_played_utc";  // UTC ISO 8601, only moves forward
// Earnings while away, owed from the moment they are counted until the welcome-back panel pays them.
inline constexpr std::string_view kPendingOfflineCash = "PendingOfflineCash";        // decimal text
inline constexpr std::string_view kPendingOfflineSeconds = "PendingOfflineSeconds";  // the away time
// The daily reward: the counted login ("login_date" and "login_days", a space between) whose day
// was claimed, that day, and the login for which the calendar opened by itself.
inline constexpr std::string_view kDailyClaimedLogin = "daily_claimed_login";
inline constexpr std::string_view kDailyClaimedDay = "daily_claimed_day";
inline constexpr std::string_view kDailyShownLogin = "daily_shown_login";
inline constexpr std::string_view kGraphics = "Graphics";  // the graphics setting ("HIGH", "BATTERY")

}  // namespace config::keys
