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
inline constexpr std::string_view kGuideDone = "guide_done";  // 1 once the first-minutes guide is over

}  // namespace config::keys
