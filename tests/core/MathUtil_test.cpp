#include "core/MathUtil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

struct CashCase {
    int64_t amount;
    const char* expected;
};

TEST(NiceCashShortensAmountsWithSuffixes, MatchesTheTable) {
    const CashCase cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1.0k"},
        {1500, "1.5k"},
        {1250, "1.3k"},  // halves round away from zero
        {25000, "25.0k"},
        {999999, "1000.0k"},
        {1000000, "1.00m"},
        {1234567, "1.23m"},
        {12345678901, "12.35b"},
        {-1500, "-1.5k"},
        {-1234567, "-1.23m"},
        // Past the billions the suffixes go on instead of running out.
        {1'000'000'000'000, "1.00t"},
        {2'500'000'000'000'000, "2.50qa"},
        {7'000'000'000'000'000'000, "7.00qi"},
        {std::numeric_limits<int64_t>::max(), "9.22qi"},
        {std::numeric_limits<int64_t>::min(), "-9.22qi"},
    };
    for (const CashCase& c : cases) {
        EXPECT_EQ(core::MathUtil::NiceCash(c.amount), c.expected) << "amount " << c.amount;
    }
}

TEST(NiceCashIgnoresTheLocale, UsesAPointAsDecimalSeparator) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    // A locale with a decimal comma, when the machine has one; the text must not change either way.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(core::MathUtil::NiceCash(1500), "1.5k");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

struct DurationCase {
    double seconds;
    const char* expected;
};

TEST(TimeToHMSShowsHoursMinutesAndSeconds, MatchesTheTable) {
    const DurationCase cases[] = {
        {3725, "1hr 2min 5sec"}, {3600, "1hr "},  // the trailing space is part of the format
        {120, "2min "},          {65, "1min 5sec"},  {59, "59sec"}, {0, "0sec"},
        {90000, "1hr "},                              // 25 hours: whole days are dropped
        {3605, "1hr 5sec"},      {59.9996, "1min "},  // rounded to the millisecond first
        {0.4, "0sec"},
    };
    for (const DurationCase& c : cases) {
        EXPECT_EQ(core::MathUtil::TimeToHMS(c.seconds), c.expected) << "seconds " << c.seconds;
    }
}

TEST(TimeToHMSRejectsNonNumbers, ThrowsInsteadOfPrintingGarbage) {
    EXPECT_THROW(core::MathUtil::TimeToHMS(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(core::MathUtil::TimeToHMS(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(core::MathUtil::TimeToHMS(1e300), std::out_of_range);
}

}  // namespace
