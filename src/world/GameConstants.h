/*
 * Holds fixed texts that need no instance, sprite tags and key names, next to two device checks
 * that take the device as a parameter and keep no state.
 */
#pragma once

#include <string_view>

namespace engine {
class Device;
}

namespace game {

struct GameConstants {
    // The escaped quotes are part of the value: the tag has to reach the text renderer whole.
    static constexpr std::string_view CashIcon = "<sprite=\"CashIcon\" index=0>";
    static constexpr std::string_view AdsIcon = "<sprite=\"AdsIcon\" index=0>";
    static constexpr std::string_view ClockIcon = "<sprite=\"ClockIcon\" index=0>";
    // Each view points at a string literal, so it stays valid for the whole run.
    static constexpr std::string_view kWatchAdsTimes = "watch_ads_times";
    static constexpr std::string_view kLoginDays = "login_days";
    static constexpr std::string_view kTargetWatchAdsTimes = "target_watch_ads_times";
    static constexpr std::string_view kTargetLoginDays = "target_login_days";
    static constexpr std::string_view kLoginDate = "login_date";

    static bool IsDebugBuild(const engine::Device& device);
    // A development build on an iPad keeps a layout that can turn to landscape.
    static bool IsDeveloperIPad(const engine::Device& device);
};

}  // namespace game
