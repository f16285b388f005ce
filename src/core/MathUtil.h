#pragma once

#include <cstdint>
#include <string>

namespace core {

// Short texts for money and durations, as every panel of the game shows them.
// Decimal points are always '.', whatever the locale of the device, so labels look the same everywhere.
class MathUtil {
public:
    // 999 -> "999", 1500 -> "1.5k", 999999 -> "1000.0k", 1234567 -> "1.23m", -1500 -> "-1.5k".
    // Suffixes go k, m, b, t, qa, qi, which covers the whole int64 range.
    static std::string NiceCash(int64_t amount);

    // 3725 -> "1hr 2min 5sec", 3600 -> "1hr ", 120 -> "2min ", 0 -> "0sec". Whole days are dropped.
    // Throws std::invalid_argument for NaN or infinity, std::out_of_range beyond what a time span holds.
    static std::string TimeToHMS(double seconds);
};

}  // namespace core
