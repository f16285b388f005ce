#include "engine/CalendarClock.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalIsoDateTimes, ReadBackWhatWasWritten) {
    const auto time = engine::ParseLocalIso("2026-03-01T08:00:00");
    ASSERT_TRUE(time);
    EXPECT_EQ(engine::FormatLocalIso(*time), "2026-03-01T08:00:00");
    EXPECT_EQ(engine::ParseLocalIso("2026-03-01 08:00:00"), time);
    EXPECT_EQ(*engine::ParseLocalIso("2026-03-02T14:00:00") - *time, std::chrono::hours(30));
}

TEST(LocalIsoDateTimes, RefuseTextThatIsNotARealLocalDateTime) {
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

TEST(SettableCalendarClock, FollowsTheDeviceUntilSetAndThenStandsStill) {
    engine::SettableCalendarClock clock;
    EXPECT_FALSE(clock.IsSet());
    EXPECT_LE(clock.Now() - std::chrono::system_clock::now(), std::chrono::seconds(1));
    const auto moment = *engine::ParseLocalIso("2026-03-01T08:00:00");
    clock.Set(moment);
    EXPECT_EQ(clock.Now(), moment);
}

}  // namespace
