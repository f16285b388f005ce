#include <gtest/gtest.h>

#include <string>

#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::TempDir;

// Early March, clear of the daylight-saving changes, so the hours between the dates are exact.
constexpr const char* kStart = "2026-03-01T08:00:00";
constexpr const char* kStartPlus30h = "2026-03-02T14:00:00";
constexpr const char* kStartPlus40h = "2026-03-03T00:00:00";
constexpr const char* kStartPlus90h = "2026-03-05T02:00:00";

// Sets the calendar and restarts the game from start-up, which is when the streak is counted.
engine::Json RestartAt(DriverClient& game, const std::string& now) {
    game.SendOk("clock set " + now);
    game.SendOk("reload");
    WaitUntilPlaying(game);
    return Prefs(game);
}

TEST(TheLoginStreakAcrossStarts, CountsWhole24HourPeriodsSinceTheLastCountedLogin) {
    TempDir data;
    DriverClient game(HOTEL_BINARY, DriverArgsAt(data.Path(), kStart));
    WaitUntilPlaying(game);
    engine::Json prefs = Prefs(game);
    EXPECT_EQ(LoginDays(prefs), 1);
    EXPECT_EQ(prefs["login_date"], kStart);

    prefs = RestartAt(game, kStartPlus30h);
    EXPECT_EQ(LoginDays(prefs), 2);
    EXPECT_EQ(prefs["login_date"], kStartPlus30h);

    // Only 10 hours after the last counted login: nothing moves.
    prefs = RestartAt(game, kStartPlus40h);
    EXPECT_EQ(LoginDays(prefs), 2);
    EXPECT_EQ(prefs["login_date"], kStartPlus30h);

    // 60 hours after the last counted login: the streak is broken.
    prefs = RestartAt(game, kStartPlus90h);
    EXPECT_EQ(LoginDays(prefs), 1);
    EXPECT_EQ(prefs["login_date"], kStartPlus90h);
}

TEST(TheLoginStreakAcrossStarts, TreatsAnUnreadableStoredDateAsAFirstStart) {
    TempDir data;
    DriverClient game(HOTEL_BINARY, DriverArgsAt(data.Path(), kStart));
    WaitUntilPlaying(game);
    game.SendOk("prefs set login_days int 2");
    game.SendOk("prefs set login_date string 30/12/2026 10:00");
    game.SendOk("log");

    engine::Json prefs = RestartAt(game, kStartPlus30h);
    EXPECT_EQ(LoginDays(prefs), 2);
    EXPECT_EQ(prefs["login_date"], kStartPlus30h);
    bool warned = false;
    for (const engine::Json& line : LogLines(game)) {
        warned = warned || (line["level"] == "warning" &&
                            line["text"].get<std::string>().find("30/12/2026 10:00") != std::string::npos);
    }
    EXPECT_TRUE(warned) << "no warning names the unreadable date";

    // The rewritten date is read back on the next start.
    prefs = RestartAt(game, "2026-03-03T20:00:00");
    EXPECT_EQ(LoginDays(prefs), 3);
}

}  // namespace
}  // namespace scenarios
