/*
 * Replays starts of the game against a hand-moved clock and an in-memory store, and checks which
 * reward day is offered, when it can be claimed and when the calendar counts as shown. The
 * calendar gets no clock: the login manager counts the days, and the calendar sees them through
 * the store they share. So a test moves the clock and logs in again before it expects anything
 * new.
 */
#include "config/DailyRewardCalendar.h"

#include <gtest/gtest.h>

#include <chrono>

#include "config/GameModel.h"
#include "config/LoginManager.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace config {
namespace {

using std::chrono::hours;

class TheDailyRewardCalendar : public ::testing::Test {
protected:
    TheDailyRewardCalendar()
        : clock(*engine::ParseLocalIso("2026-03-01T08:00:00")),
          model(store),
          logins(store, clock),
          calendar(store) {}

    // One start of the game, after `later` hours.
    void StartAfter(int later) {
        clock.Advance(hours(later));
        logins.Initialize(model);
    }

    // Members are built from top to bottom, so the store and the clock must stay above the three
    // objects that take them in their constructors.
    engine::MemoryPrefsStore store;
    engine::FixedCalendarClock clock;
    GameModel model;
    LoginManager logins;
    DailyRewardCalendar calendar;
};

TEST_F(TheDailyRewardCalendar, GivesEachDayOnceAndStartsOverAfterAMissedDay) {
    EXPECT_FALSE(calendar.CanClaim()) << "nothing before the first counted login";
    StartAfter(0);
    EXPECT_EQ(calendar.Day(), 1);
    EXPECT_TRUE(calendar.Claim());
    EXPECT_FALSE(calendar.Claim()) << "a day is claimed once";
    StartAfter(5);
    EXPECT_FALSE(calendar.CanClaim()) << "a second start the same day";

    StartAfter(24);
    EXPECT_EQ(calendar.Day(), 2);
    EXPECT_TRUE(calendar.CanClaim());
    EXPECT_TRUE(calendar.Claim());
    EXPECT_EQ(calendar.LastClaimedDay(), 2);

    // The clock stands at 13:00 on the second day. 50 hours later it is 15:00 on the fourth, so
    // the third had no login and the count restarts at 1.
    StartAfter(50);
    EXPECT_EQ(calendar.Day(), 1);
    EXPECT_TRUE(calendar.Claim());
}

TEST_F(TheDailyRewardCalendar, RunsSevenDaysThenBeginsTheNextWeek) {
    StartAfter(0);
    for (int day = 1; day <= 8; ++day) {
        EXPECT_EQ(calendar.Day(), (day - 1) % 7 + 1);
        EXPECT_TRUE(calendar.Claim());
        StartAfter(25);
    }
}

TEST_F(TheDailyRewardCalendar, GivesNothingMoreForAClockSetBack) {
    StartAfter(0);
    StartAfter(24);
    ASSERT_TRUE(calendar.Claim());
    // Three days back lands before the first login, yet the day stays 2 and its claim still holds.
    StartAfter(-72);
    EXPECT_EQ(calendar.Day(), 2);
    EXPECT_FALSE(calendar.CanClaim());
}

TEST_F(TheDailyRewardCalendar, OpensByItselfOncePerLogin) {
    StartAfter(0);
    EXPECT_FALSE(calendar.ShownToday());
    calendar.MarkShownToday();
    StartAfter(3);
    EXPECT_TRUE(calendar.ShownToday());
    StartAfter(24);
    EXPECT_FALSE(calendar.ShownToday());
}

}  // namespace
}  // namespace config
