/*
 * Drives LoginManager through game starts on a hand-moved clock and checks the streak and the
 * stored date. Model and manager share one in-memory store, so a test can plant a date under
 * login_date, call Start() and read back what was written. The result depends on the whole 24-hour
 * periods since the stored date: none leaves the streak alone, one adds a day, and the gap of two
 * tested here starts it again at one.
 */
#include "config/LoginManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace config {
namespace {

using std::chrono::hours;

class TheLoginStreak : public ::testing::Test {
protected:
    TheLoginStreak()
        : clock(*engine::ParseLocalIso("2026-03-01T08:00:00")), model(store), logins(store, clock) {}

    // One start of the game.
    void Start() { logins.Initialize(model); }
    std::string StoredDate() const { return store.GetString("login_date"); }

    // The store and clock come first because members are built in declaration order and the other
    // two are constructed from them.
    engine::MemoryPrefsStore store;
    engine::FixedCalendarClock clock;
    GameModel model;
    LoginManager logins;
};

TEST_F(TheLoginStreak, StartsAtOneAndStoresTheDateInIsoForm) {
    Start();
    EXPECT_EQ(model.LoadLoginDays(), 1);
    EXPECT_EQ(StoredDate(), "2026-03-01T08:00:00");
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(TheLoginStreak, CountsWhole24HourPeriodsSinceTheLastCountedLogin) {
    Start();
    clock.Advance(hours(30));
    Start();
    EXPECT_EQ(model.LoadLoginDays(), 2);
    const std::string counted = StoredDate();
    EXPECT_EQ(counted, engine::FormatLocalIso(clock.Now()));

    // Ten hours make no whole period, so the stored date stays at the last counted login. The next
    // 50 hours are therefore measured as 10 + 50 = 60, two periods, and the streak restarts.
    clock.Advance(hours(10));
    Start();
    EXPECT_EQ(model.LoadLoginDays(), 2);
    EXPECT_EQ(StoredDate(), counted);

    clock.Advance(hours(50));
    Start();
    EXPECT_EQ(model.LoadLoginDays(), 1);
    EXPECT_EQ(StoredDate(), engine::FormatLocalIso(clock.Now()));
}

TEST_F(TheLoginStreak, IsUnchangedWhenTheClockWasSetBack) {
    Start();
    model.SaveLoginDay();
    clock.Advance(-hours(72));
    Start();
    EXPECT_EQ(model.LoadLoginDays(), 2);
    EXPECT_EQ(StoredDate(), "2026-03-01T08:00:00");
}

TEST_F(TheLoginStreak, TreatsAnUnreadableStoredDateAsAFirstStart) {
    store.SetString("login_date", "3/1/2026 8:00:00 AM");
    // With this extra day, the expected 2 shows that an unreadable date does not reset the count
    // to 1.
    model.SaveLoginDay();
    engine::LogSink::Instance().Clear();

    Start();

    EXPECT_EQ(model.LoadLoginDays(), 2);
    EXPECT_EQ(StoredDate(), "2026-03-01T08:00:00");
    const auto& lines = engine::LogSink::Instance().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& line) {
        return line.level == engine::LogLevel::Warning &&
               line.text.find("3/1/2026 8:00:00 AM") != std::string::npos;
    }));

    // Passes only if the previous start replaced the bad text with a usable date: 25 hours hold
    // one period, so 2 becomes 3.
    clock.Advance(hours(25));
    Start();
    EXPECT_EQ(model.LoadLoginDays(), 3);
}

// Dates the clock cannot hold (it overflows before 1677 and after 2262) read as unreadable too.
TEST_F(TheLoginStreak, TreatsAStoredDateOutsideTheCalendarsYearsAsAFirstStart) {
    for (const char* stored : {"1600-01-01T00:00:00", "2500-06-01T12:00:00", "9999-12-31T23:59:59"}) {
        store.SetString("login_date", stored);
        engine::LogSink::Instance().Clear();

        Start();

        EXPECT_EQ(StoredDate(), "2026-03-01T08:00:00") << stored;
        const auto& lines = engine::LogSink::Instance().Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const engine::LogLine& line) {
            return line.level == engine::LogLevel::Warning && line.text.find(stored) != std::string::npos;
        })) << stored;
    }
}

}  // namespace
}  // namespace config
