#pragma once

#include <cstddef>

namespace config {

inline constexpr std::size_t kDailyRewardDays = 7;  // the calendar's length

// One day of the seven-day reward calendar. Its cash follows the hotel being played: so many
// minutes of what the hotel earns when it is served, and never less than MinCash.
struct DailyRewardConfig {
    int Day = 0;              // 1 … 7, in order
    float IncomeMinutes = 0;  // minutes of the current hotel's served income, at least 0
    int MinCash = 0;          // the least the day pays, at least 0
};

}  // namespace config
