/*
 * Checks the conversion between ISO text and local time points, and a clock that follows the
 * device until it is set. Parsing gives an empty result for unusable text, and LocalIsoProblem
 * gives the reason, or an empty string when the text is fine.
 */
#include "engine/CalendarClock.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalIsoDateTimes, ReadBackWhatWasWritten) {
    const auto time = engine::ParseLocalIso("2026-03-01T08:00:00");
    ASSERT_TRUE(time);
    EXPECT_EQ(engine::FormatLocalIso(*time), "2026-03-01T08:00:00");
    // A space is accepted in place of the T and gives the same moment.
    EXPECT_EQ(engine::ParseLocalIso("2026-03-01 08:00:00"), time);
    // From 08:00 to 14:00 on the next day is 24 + 6 = 30 hours.
    EXPECT_EQ(*engine::ParseLocalIso("2026-03-02T14:00:00") - *time, std::chrono::hours(30));
}

TEST(LocalIsoDateTimes, RefuseTextThatIsNotARealLocalDateTime) {
    // 31 February and month 13 have the right shape, so refusing them takes a calendar check
    // beyond the pattern. The trailing Z is refused because the text stands for local time without
    // a zone.
    const char* cases[] = {"",
                           "30/12/2026 10:00",
                           "2026-02-31T08:00:00",
                           "2026-13-01T08:00:00",
                           "2026-03-01T24:00:00",
                           "2026-03-01T08:-1:00",
                           "2026-03-01T08:00:00Z",
                           "2026-03-01X08:00:00"};
    for (const char* text : cases) EXPECT_FALSE(engine::ParseLocalIso(text)) << text;
}

// The clock counts nanoseconds from 1970 and overflows before 1677-09-21 and after 2262-04-11; a date
// near those ends would overflow as soon as a day is added to it.
TEST(LocalIsoDateTimes, RefuseYearsOutsideTheCalendarsRangeWithAReason) {
    for (const char* text : {"1970-01-02T00:00:00", "2199-12-31T23:59:59"}) {
        const auto time = engine::ParseLocalIso(text);
        ASSERT_TRUE(time) << text;
        EXPECT_EQ(engine::FormatLocalIso(*time), text);
        EXPECT_EQ(engine::LocalIsoProblem(text), "");
    }
    const char* refused[] = {"1677-09-21T00:12:43", "1969-12-31T23:59:59", "2200-01-01T00:00:00",
                             "2262-04-12T00:00:00", "9999-12-31T23:59:59", "0000-01-01T00:00:00",
                             "-001-01-01T00:00:00"};
    for (const char* text : refused) {
        EXPECT_FALSE(engine::ParseLocalIso(text)) << text;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the rest of the message open.
        EXPECT_EQ(engine::LocalIsoProblem(text).rfind("the year must be from 1970 to 2199, not ", 0), 0u)
            << engine::LocalIsoProblem(text);
    }
    EXPECT_EQ(engine::LocalIsoProblem("tomorrow"), "not a local date-time such as 2026-03-01T08:00:00");
}

TEST(SettableCalendarClock, FollowsTheDeviceUntilSetAndThenStandsStill) {
    engine::SettableCalendarClock clock;
    EXPECT_FALSE(clock.IsSet());
    EXPECT_LE(clock.Now() - std::chrono::system_clock::now(), std::chrono::seconds(1));
    const auto moment = *engine::ParseLocalIso("2026-03-01T08:00:00");
    clock.Set(moment);
    EXPECT_EQ(clock.Now(), moment);
}

}  // namespace
