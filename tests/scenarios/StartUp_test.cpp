/*
 * Runs the real game as a child process on a temporary data directory and checks what it loads,
 * corrects and saves when it starts or reloads. The tests of saved values wait until the game
 * plays, change a pref, then send a reload or start a second process, and read back the state and
 * the prefs. They wait again before reading, because the checks are about the new visit. The date
 * test holds no dialogue: it runs the program to its end and looks at the exit code and stderr.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::HeadlessDriverArgs;
using testsupport::TempDir;

TEST(AFreshDataDirectory, StartsANewGameInHotelOne) {
    TempDir data;
    DriverClient game(HOTEL_BINARY, DriverArgsAt(data.Path(), "2026-03-01T08:00:00"));
    // Two steps must be enough to pass through the three states listed at the end of this test, so
    // there is no wait here.
    game.SendOk("step 2");

    const engine::Json state = game.SendOk("state");
    EXPECT_EQ(state["hotel"], 1);
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["progress"], 0);
    EXPECT_EQ(state["cash"], DefaultCash());

    const engine::Json prefs = Prefs(game);
    EXPECT_EQ(prefs["model"], ModelText(DefaultCash(), 1));
    EXPECT_EQ(prefs["login_date"], "2026-03-01T08:00:00");
    EXPECT_EQ(LoginDays(prefs), 1);

    // The whole list is compared, so a missing, repeated or reordered state change fails, while
    // other log lines are ignored.
    std::vector<std::string> stateChanges;
    for (const engine::Json& line : LogLines(game)) {
        const std::string text = line["text"];
        if (text.starts_with("Change state ")) stateChanges.push_back(text);
    }
    EXPECT_EQ(stateChanges, (std::vector<std::string>{"Change state game::GameInitializeState",
                                                      "Change state game::GameLoadLevelState",
                                                      "Change state game::GamePlayState"}));
    EXPECT_EQ(game.Close(), 0);
}

// One case: the hotel index written into the save, and the index the game must both play and write
// back.
struct HotelClamp {
    int saved;
    int loaded;
};

// GoogleTest finds this through the parameter's namespace and prints "-5 loads 1" in a failure
// instead of the raw bytes.
void PrintTo(const HotelClamp& clamp, std::ostream* out) {
    *out << clamp.saved << " loads " << clamp.loaded;
}

class ASavedHotelIndex : public testing::TestWithParam<HotelClamp> {};

// The build has three scenes (boot and two hotels), so the hotels are 1 and 2.
TEST_P(ASavedHotelIndex, IsCorrectedAndSavedCorrectedOnReload) {
    const HotelClamp clamp = GetParam();
    TempDir data;
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);

    game.SendOk("prefs set model string " + ModelText(1234, clamp.saved));
    // Entered before: no start purse changes the wallet.
    game.SendOk("prefs set HotelStarted" + std::to_string(clamp.loaded) + " int 1");
    game.SendOk("reload");
    WaitUntilPlaying(game);

    EXPECT_EQ(game.SendOk("state")["hotel"], clamp.loaded);
    // The stored record is checked as well as the hotel in play: after -5 was saved it must hold
    // 1, with the cash of 1234 untouched.
    EXPECT_EQ(Prefs(game)["model"], ModelText(1234, clamp.loaded));
}

INSTANTIATE_TEST_SUITE_P(Indices, ASavedHotelIndex,
                         testing::Values(HotelClamp{0, 1}, HotelClamp{-5, 1}, HotelClamp{4, 3},
                                         HotelClamp{99, 3}, HotelClamp{2, 2}),
                         [](const testing::TestParamInfo<HotelClamp>& info) {
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name, so the minus sign is spelled out: {-5, 1} becomes
                             // "Minus5Loads1".
                             const int saved = info.param.saved;
                             return (saved < 0 ? "Minus" + std::to_string(-saved) : std::to_string(saved)) +
                                    "Loads" + std::to_string(info.param.loaded);
                         });

TEST(AnUnreadableSavedGame, StartsANewGameAndKeepsTheBrokenText) {
    TempDir data;
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);

    // The value contains a space, and the check of "model.unreadable" below expects it back whole.
    game.SendOk("prefs set model string {not json");
    game.SendOk("reload");
    WaitUntilPlaying(game);

    const engine::Json state = game.SendOk("state");
    EXPECT_EQ(state["hotel"], 1);
    EXPECT_EQ(state["cash"], DefaultCash());
    const engine::Json prefs = Prefs(game);
    EXPECT_EQ(prefs["model"], ModelText(DefaultCash(), 1));
    EXPECT_EQ(prefs["model.unreadable"], "{not json");

    bool told = false;
    for (const engine::Json& line : LogLines(game)) {
        told = told || line["text"].get<std::string>().find("model.unreadable") != std::string::npos;
    }
    EXPECT_TRUE(told) << "no log line says where the broken record went";
}

TEST(CashAbove2To31, SurvivesARestartOfTheGame) {
    TempDir data;
    {
        // The inner scope ends this process before the second one opens the same data directory,
        // which outlives both.
        DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
        WaitUntilPlaying(game);
        // Three billion is above 2,147,483,647, the largest signed 32-bit value, so a narrower
        // integer anywhere on the way to disk and back would change it.
        game.SendOk("prefs set model string " + ModelText(3'000'000'000, 1));
        EXPECT_EQ(game.Close(), 0);
    }
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    const engine::Json cash = game.SendOk("state")["cash"];
    // The type is checked before the value, so that cash reported as a floating-point number fails
    // here.
    ASSERT_TRUE(cash.is_number_integer()) << cash;
    EXPECT_EQ(cash.get<int64_t>(), 3'000'000'000);
    EXPECT_EQ(Prefs(game)["model"], ModelText(3'000'000'000, 1));
}

// The clock counts nanoseconds and overflows outside 1677-2262: such a date is refused with a reason,
// not started with.
TEST(TheNowOption, RefusesYearsOutsideTheCalendarsRange) {
    TempDir data;
    // 2200 is the first year past the accepted range, so it tests the edge itself; the other two
    // dates lie far outside.
    for (const char* now : {"2300-01-01T00:00:00", "1600-06-01T12:00:00", "2200-01-01T00:00:00"}) {
        const testsupport::ProcessResult run = testsupport::RunProcess(
            HOTEL_BINARY, {"--headless", "--frames", "1", "--data", data.Path(), "--now", now});
        EXPECT_NE(run.exitCode, 0) << now;
        EXPECT_NE(run.err.find("--now: the year must be from 1970 to 2199"), std::string::npos) << run.err;
    }
    // The last hour of 2199 is still accepted, which pins the upper edge from the inside.
    const testsupport::ProcessResult run = testsupport::RunProcess(
        HOTEL_BINARY, {"--headless", "--frames", "1", "--data", data.Path(), "--now", "2199-12-31T23:00:00"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// A reload takes the visit down before anything of it is destroyed: guests walking in the old hotel,
// and a hotel still to be loaded by the reload before, must not be reached afterwards.
TEST(AReload, WhileGuestsWalkAndRightAfterAnotherStartsAFreshVisit) {
    TempDir data;
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    game.SendOk("advance 20");
    // Without guests on the move the reloads below would not exercise the teardown this test is
    // about.
    ASSERT_GT(game.SendOk("state")["guestCount"], 0) << "the guests should be on their way by now";

    for (int reloads = 0; reloads < 3; ++reloads) {
        // No wait stands between the two reloads, so the second arrives while the first may still
        // have its hotel to load.
        game.SendOk("reload");
        game.SendOk("reload");
        WaitUntilPlaying(game);
        game.SendOk("advance 20");
        const engine::Json state = game.SendOk("state");
        EXPECT_EQ(state["playing"], true);
        EXPECT_EQ(state["hotel"], 1);
        EXPECT_GT(state["guestCount"], 0) << "the hotel played after the reloads has its guests";
    }
    // Close then finds the process ending or already ended; it swallows a failed second quit and
    // still returns the real exit code.
    game.SendOk("quit");
    EXPECT_EQ(game.Close(), 0);
}

}  // namespace
}  // namespace scenarios
