/*
 * Checks how a number of seconds away becomes a short text of at most two units.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "panels/WelcomeBackHudMediator.h"

namespace ui {
namespace {

TEST(TheTimeAway, ReadsInTheLargestUnitsThatMatter) {
    // Smaller remainders are cut, not rounded: 59 seconds give 0 min, and 53 hours 10 minutes give
    // 2 d 5 h, without the minutes. A negative time reads as zero.
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{-30, "0 min"},
                 {59, "0 min"},
                 {7 * 60 + 59, "7 min"},
                 {3600, "1 h 0 min"},
                 {3 * 3600 + 1260, "3 h 21 min"},
                 {24 * 3600, "1 d 0 h"},
                 {53 * 3600 + 600, "2 d 5 h"}};
    for (const auto& c : cases)
        EXPECT_EQ(WelcomeBackHudMediator::FormatAwayTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace ui
