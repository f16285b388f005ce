/*
 * Checks how cash earned while the game is closed is worked out, timed and kept. MeasureIncome
 * turns a hotel's rooms, toilets and staff into cash per second, and AwayCash applies the
 * configured factor and time limits to such a rate. The absence is measured from a UTC stamp in a
 * preferences store, and unpaid cash waits in such a store too. The tests take these steps one at
 * a time, with a calendar that moves only when told to.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "config/AwayClock.h"
#include "config/ConfigValidation.h"
#include "config/GameConfig.h"
#include "config/OfflineEarnings.h"
#include "config/PendingOfflineCash.h"
#include "config/SaveKeys.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace config {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

HotelEarners::Room Room(bool cleaned) {
    // 10 + 5 cash per guest; a cycle of 1 (desk) + 2 × 2 (walks) + 5 (stay) + 2 × 1.5 (cleaning) = 13 s.
    return {10, 5, 5.0f, 1.5f, 2, cleaned};
}

TEST(TheIncomeOfAHotel, ComesFromWhatItsStaffServe) {
    struct Case {
        const char* what;
        int receptionists;
        bool loader;
        std::vector<HotelEarners::Room> rooms;
        std::vector<HotelEarners::Toilet> toilets;
        double served, away;
        AwayEarningsBlocker blocker;
    };
    const double room = 15.0 / 13.0, toilet = 2 * 3.0 / (4.0 + 2.0);
    // In these cases Served counts the rooms and toilets whatever the staff, while Away needs a
    // receptionist and then takes only cleaned rooms and loader-stocked toilets. Two rooms of
    // which one is cleaned give 2 × 15/13 served and 15/13 away, with no blocker. A hotel with
    // nothing bought has no blocker either, although both rates are 0.
    const Case cases[] = {
        {"no staff", 0, false, {Room(true)}, {}, room, 0, AwayEarningsBlocker::NoReceptionist},
        {"a cleaner but no receptionist",
         0,
         true,
         {Room(true)},
         {{3, 4.0f, 2}},
         room + toilet,
         0,
         AwayEarningsBlocker::NoReceptionist},
        {"a receptionist, nobody cleans",
         1,
         false,
         {Room(false)},
         {},
         room,
         0,
         AwayEarningsBlocker::NoCleaner},
        {"a receptionist and a cleaner",
         1,
         false,
         {Room(true), Room(false)},
         {},
         2 * room,
         room,
         AwayEarningsBlocker::None},
        {"toilets stocked by a loader",
         1,
         true,
         {Room(false)},
         {{3, 4.0f, 2}},
         room + toilet,
         toilet,
         AwayEarningsBlocker::None},
        {"nothing bought to earn with", 1, true, {}, {}, 0, 0, AwayEarningsBlocker::None},
    };
    for (const Case& c : cases) {
        HotelEarners hotel;
        hotel.Receptionists = c.receptionists;
        hotel.HasLoader = c.loader;
        hotel.CheckInSeconds = 1.0f;
        hotel.Rooms = c.rooms;
        hotel.Toilets = c.toilets;
        const IncomeRates rates = MeasureIncome(hotel, 2.0f);
        EXPECT_NEAR(rates.Served, c.served, 1e-9) << c.what;
        EXPECT_NEAR(rates.Away, c.away, 1e-9) << c.what;
        EXPECT_EQ(rates.Blocker, c.blocker) << c.what;
    }
}

TEST(TheIncomeOfAHotel, IsBoundByHowManyGuestsTheDesksCheckIn) {
    HotelEarners hotel;
    hotel.Receptionists = 1;
    hotel.CheckInSeconds = 2.0f;
    // Ten rooms of a 1-second cycle want 10 guests a second; one desk checks in one every 2 s.
    hotel.Rooms.assign(10, HotelEarners::Room{3, 1, 0.0f, 0.0f, 0, true});
    const IncomeRates rates = MeasureIncome(hotel, 0.0f);
    // One desk takes a guest every 2 s at 3 + 1 cash, which is 2 cash a second however many rooms
    // wait behind it.
    EXPECT_NEAR(rates.Away, 4.0 / 2.0, 1e-9);
}

class TheAwayCash : public ::testing::Test {
protected:
    TheAwayCash() {
        config.OfflineMinSeconds = 300;
        config.OfflineMaxHours = 2.0f;
        config.OfflineEarningsFactor = 0.25f;
    }
    GameConfig config;
};

TEST_F(TheAwayCash, CountsFromTheMinimumUpToTheCapAtTheFactor) {
    struct Case {
        double seconds;
        std::int64_t cash;
    };
    // 2 cash a second, a quarter of it: 0.5 a second counted.
    const Case cases[] = {{299, 0}, {300, 150}, {3600, 1800}, {7200, 3600}, {36000, 3600}, {-50, 0}};
    for (const Case& c : cases) EXPECT_EQ(AwayCash(config, 2.0, c.seconds), c.cash) << c.seconds;
}

TEST_F(TheAwayCash, NeverWrapsNorGoesNegative) {
    // The product is far beyond int64, and converting such a double to an integer is undefined in
    // C++, so the limit has to be applied before the conversion.
    EXPECT_EQ(AwayCash(config, 1e30, 3600), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(AwayCash(config, -5.0, 3600), 0);
    // With no income the minimum of 50 is paid; with 1 cash a second the income part is larger, 2
    // × 60 × 1 = 120.
    EXPECT_EQ(DailyRewardCash(2.0f, 50, 0.0), 50);
    EXPECT_EQ(DailyRewardCash(2.0f, 50, 1.0), 120);
}

TEST_F(TheAwayCash, RulesAndTheCalendarAreCheckedAsContent) {
    config.DefaultHotel = 1;
    config.SetHotels({{1, "", "ONE"}});
    config.ToiletVisitsCountMax = config.AllScenariosDurationHrs = config.NoScenarioDurationMinutes = 1;
    config.OfflineEarningsFactor = 1.5f;
    config.OfflineMaxHours = 0;
    // The second entry jumps to day 3 and has a negative minimum; the list as a whole gets a
    // problem of its own.
    config.DailyRewards = {{1, 2.0f, 50}, {3, 2.0f, -1}};
    std::vector<std::string> paths;
    for (const ConfigProblem& problem : ValidateGameConfig(config)) paths.push_back(problem.Path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/OfflineMaxHours", "/OfflineEarningsFactor", "/DailyRewards",
                                               "/DailyRewards/1/Day", "/DailyRewards/1/MinCash"}));
}

class TheAwayClock : public ::testing::Test {
protected:
    TheAwayClock() : calendar(*ParseUtcIso("2026-03-01T07:00:00Z")), clock(store, calendar) {}

    engine::MemoryPrefsStore store;
    engine::FixedCalendarClock calendar;
    AwayClock clock;
};

TEST_F(TheAwayClock, WritesUtcAndReadsItBack) {
    EXPECT_EQ(FormatUtcIso(calendar.Now()), "2026-03-01T07:00:00Z");
    // Beside plain nonsense these are near misses: a day February lacks, no Z, hour 24, and years
    // outside the accepted range.
    for (const char* bad : {"2026-02-30T07:00:00Z", "2026-03-01T07:00:00", "2026-03-01T24:00:00Z",
                            "1969-12-31T23:59:59Z", "2200-01-01T00:00:00Z", "soon", ""}) {
        EXPECT_FALSE(ParseUtcIso(bad)) << bad;
    }
}

TEST_F(TheAwayClock, CountsTheTimeSinceTheLastStamp) {
    EXPECT_EQ(clock.SecondsAway(), 0) << "a first start has been away from nothing";
    clock.Stamp();
    EXPECT_EQ(store.GetString(keys::kLastPlayedUtc), "2026-03-01T07:00:00Z");
    calendar.Advance(hours(1));
    EXPECT_EQ(clock.SecondsAway(), 3600);
}

TEST_F(TheAwayClock, NeverMovesBackWhenTheClockIsSetBack) {
    clock.Stamp();
    calendar.Advance(hours(10));
    clock.Stamp();
    // 17:00 minus 30 hours is 11:00 on 28 February, before the stored stamp, so the absence is 0
    // and the next Stamp keeps 17:00. If it moved back, setting the clock back and forward again
    // would pay the same hours twice.
    calendar.Advance(-hours(30));
    EXPECT_EQ(clock.SecondsAway(), 0);
    clock.Stamp();
    EXPECT_EQ(store.GetString(keys::kLastPlayedUtc), "2026-03-01T17:00:00Z");
    // Back at the real time: only what comes after the latest stamp counts.
    calendar.Advance(hours(31));
    EXPECT_EQ(clock.SecondsAway(), 3600);
}

TEST_F(TheAwayClock, TakesYearsOutsideTheCalendarAsNow) {
    // Well-formed but out of range, so it counts as no absence, and the next Stamp replaces it
    // with the calendar's time.
    store.SetString(keys::kLastPlayedUtc, "1901-01-01T00:00:00Z");
    EXPECT_EQ(clock.SecondsAway(), 0);
    clock.Stamp();
    EXPECT_EQ(store.GetString(keys::kLastPlayedUtc), "2026-03-01T07:00:00Z");

    calendar.Set(engine::CalendarTime(std::chrono::sys_days(std::chrono::year(2250) / 1 / 1)));
    EXPECT_EQ(clock.SecondsAway(), 0);
    clock.Stamp();
    EXPECT_EQ(store.GetString(keys::kLastPlayedUtc), "2026-03-01T07:00:00Z")
        << "an impossible now is not kept";
}

TEST(TheOfflineCashOwed, AddsUpUntilPaidAndReadsBadValuesAsNothing) {
    engine::MemoryPrefsStore store;
    PendingOfflineCash pending(store);
    EXPECT_EQ(pending.Load().Cash, 0);
    pending.Add(120, 3600);
    pending.Add(30, 600);
    EXPECT_EQ(pending.Load().Cash, 150);
    EXPECT_EQ(pending.Load().Seconds, 4200);
    EXPECT_EQ(store.GetString(keys::kPendingOfflineCash), "150");
    pending.Clear();
    EXPECT_FALSE(store.HasKey(keys::kPendingOfflineCash));

    for (const char* bad : {"-5", "12abc", "lots"}) {
        // 12abc starts with a number but must not read as 12: the whole text has to be valid.
        store.SetString(keys::kPendingOfflineCash, bad);
        EXPECT_EQ(pending.Load().Cash, 0) << bad;
    }
    store.SetString(keys::kPendingOfflineCash, std::to_string(std::numeric_limits<std::int64_t>::max()));
    // The sum would overflow int64, so it stays at the limit; a wrapped, negative amount would
    // read as nothing owed.
    pending.Add(10, 1);
    EXPECT_EQ(pending.Load().Cash, std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace config
