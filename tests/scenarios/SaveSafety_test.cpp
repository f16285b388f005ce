/*
 * Runs the real game as a separate process on a temporary save directory and judges it by driver
 * replies, log lines and exit codes. Commands are sent once WaitUntilPlaying has seen a playable
 * hotel. A game has to be closed before another can take the same save, so block scopes end one
 * game before the disk is inspected or the save is reopened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/Process.h"
#include "support/TempDir.h"

// What the game does with its save when the machine around it misbehaves: a second game on the
// same save, a save it cannot reach, a save edited out of range.
namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::HeadlessDriverArgs;
using testsupport::RunProcess;
using testsupport::TempDir;

TEST(ASecondGameOnTheSameSave, SaysSoAndExitsLeavingTheFirstOnesSaveAlone) {
    TempDir data;
    DriverClient first(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(first);
    first.SendOk("prefs set HotelProgress1 int 7");

    // The first game is still running here and holds the save. The frame limit ends the second run
    // by itself if it starts playing after all, so the test fails on the exit code instead of
    // hanging.
    const testsupport::ProcessResult second =
        RunProcess(HOTEL_BINARY, {"--headless", "--frames", "120", "--data", data.Path()});
    EXPECT_EQ(second.exitCode, 4);
    EXPECT_NE(second.err.find("another game is already running on the save"), std::string::npos)
        << second.err;

    EXPECT_EQ(Prefs(first).at("HotelProgress1"), 7);
    first.SendOk("step 10");
    EXPECT_EQ(first.Close(), 0);
    // Once the first has gone, the save is free again.
    EXPECT_EQ(RunProcess(HOTEL_BINARY, {"--headless", "--frames", "5", "--data", data.Path()}).exitCode, 0);
}

TEST(ASaveOnStorageThatIsNotMounted, IsLeftAloneAndTheGamePlaysOnUnsavedSayingSo) {
    TempDir root;
    const std::filesystem::path card = std::filesystem::path(root.Path()) / "card";
    const std::filesystem::path link = std::filesystem::path(root.Path()) / "data";
    // The target is never created, so the link dangles: the data path has a name but leads
    // nowhere.
    std::filesystem::create_directory_symlink(card, link);
    {
        DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(link.string()));
        WaitUntilPlaying(game);
        game.SendOk("advance 2");
        bool told = false;
        // LogLines returns what was logged since the last call, so this single read covers
        // everything from the launch on.
        for (const engine::Json& line : LogLines(game)) {
            const std::string text = line.at("text");
            told =
                told || text.find("Told the player: The saved game cannot be reached") != std::string::npos;
        }
        EXPECT_TRUE(told);
        EXPECT_EQ(game.Close(), 0);
    }
    // is_symlink looks at the link itself, so it holds while the link dangles; a directory put in
    // its place would fail it.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(card)) << "nothing was made in its place";
}

TEST(ASavedLevelOutOfRange, IsCorrectedWithAWarningAndTheHotelPlaysAtItsLastLevel) {
    TempDir data;
    {
        DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
        WaitUntilPlaying(game);
        game.SendOk("prefs set HotelLvl1 int 1000000000");
        game.SendOk("prefs set HotelProgress1 int -5");
        EXPECT_EQ(game.Close(), 0);
    }
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    const engine::Json state = game.SendOk("state");
    EXPECT_EQ(state.at("level"), 4);  // three areas: the fourth level is the last
    EXPECT_EQ(state.at("progress"), 0);
    int warnings = 0;
    for (const engine::Json& line : LogLines(game)) {
        const std::string text = line.at("text");
        // Each find adds 0 or 1 per line, so one warning for each key gives 2, while a repeated
        // warning gives 3 and fails.
        warnings += text.find("\"HotelLvl1\" = 1000000000") != std::string::npos;
        warnings += text.find("\"HotelProgress1\" = -5") != std::string::npos;
    }
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(Prefs(game).at("HotelLvl1"), 4) << "the correction is saved";
}

}  // namespace
}  // namespace scenarios
