#include "core/MathUtil.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace core {

namespace {

constexpr std::array<std::string_view, 7> kCashSuffixes = {"", "k", "m", "b", "t", "qa", "qi"};

// v with exactly `decimals` (1 or 2) digits after the point, halves rounded away from zero.
// v is a float, so v * 100 is exact in double and the rounding sees the true value.
std::string FixedDecimals(float v, int decimals) {
    const int64_t scale = decimals == 1 ? 10 : 100;
    const int64_t scaled = std::llround(static_cast<double>(v) * static_cast<double>(scale));
    const int64_t magnitude = std::llabs(scaled);
    std::string fraction = std::to_string(magnitude % scale);
    fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
    return (scaled < 0 ? "-" : "") + std::to_string(magnitude / scale) + "." + fraction;
}

}  // namespace

std::string MathUtil::NiceCash(int64_t amount) {
    if (amount == 0) return "0";
    // The magnitude as unsigned, so that INT64_MIN does not overflow.
    const uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    const size_t digits = std::to_string(magnitude).size();
    // Single precision on purpose: near the edges of a group this decides which suffix shows,
    // e.g. 999999 stays "1000.0k".
    const int group = static_cast<int>(std::log10(static_cast<float>(magnitude)) / 3.0f);
    const float divisor = std::pow(10.0f, static_cast<float>(3 * group));
    const float value = static_cast<float>(amount) / divisor;

    std::string text;
    if (digits <= 3) {
        text = std::to_string(amount);  // below 1000 the value is the amount itself
    } else if (digits <= 6) {
        text = FixedDecimals(value, 1);
    } else {
        text = FixedDecimals(value, 2);
    }
    return text + std::string(kCashSuffixes.at(static_cast<size_t>(group)));
}

std::string MathUtil::TimeToHMS(double seconds) {
    if (!std::isfinite(seconds)) throw std::invalid_argument("TimeToHMS: seconds must be a finite number");
    const double milliseconds = std::round(seconds * 1000.0);
    if (std::fabs(milliseconds) >= 9.2e18) throw std::out_of_range("TimeToHMS: seconds out of range");
    const int64_t totalMs = static_cast<int64_t>(milliseconds);
    // Components of a time span: truncated towards zero, so a negative span has negative parts.
    const int64_t hours = totalMs / 3'600'000 % 24;
    const int64_t minutes = totalMs / 60'000 % 60;
    const int64_t secs = totalMs / 1000 % 60;

    const std::string h = hours != 0 ? std::to_string(hours) + "hr " : "";
    const std::string m = minutes != 0 ? std::to_string(minutes) + "min " : "";
    const bool showSeconds = secs != 0 || (h.empty() && m.empty());
    const std::string s = showSeconds ? std::to_string(secs) + "sec" : "";
    return h + m + s;
}

}  // namespace core
