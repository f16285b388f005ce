/*
 * Runs the game through its text driver and checks the replies to bad commands and to waits. Each
 * test starts its own game on a fresh temporary directory, so no state passes between them. Frame
 * counts read from "state" before and after a command show how far the game really ran, whatever
 * the reply claims.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::HeadlessDriverArgs;
using testsupport::TempDir;

TEST(TheDriver, AnswersWrongCommandsWithAnErrorAndKeepsPlaying) {
    TempDir data;
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    const engine::Json before = game.SendOk("state");

    // Huge or odd numbers must be refused, not taken as a wait that never ends.
    const char* const kWrong[] = {
        "dance",
        "STATE",
        "step",
        "step x",
        "step -3",
        "step 99999999999999999999",
        "step 1 2",
        "advance abc",
        "advance -1",
        "advance inf",
        "advance 1e308",
        "until",
        "until cash>=",
        "until nosuch>=1 max 5",
        "until cash>=abc max 5",
        "until cash>=1 max x",
        "prefs set k float 1",
        "prefs set k int abc",
        "prefs set k int 99999999999",
        "prefs set k",
        "prefs delete",
        "clock set tomorrow",
        "clock set 2026-02-30T08:00:00",
        "reload now",
        // Past the stated limits: an error line at once instead of a run that does not end.
        "step 1000001",
        "advance 100000",
        "until cash>=1000000000 max 1000001",
        "walk 1000000 0",
        "walk 0 -1e6",
        "walk 1e30 1e30",
        "walk 0 0 max 1000001",
        "clock set 2300-01-01T00:00:00",
        "   ",
    };
    // One game takes the whole list in turn, and the expectations do not stop the loop, so a
    // failure is reported with its command and the rest still run.
    for (const char* command : kWrong) {
        SCOPED_TRACE(command);
        const engine::Json reply = game.Send(command);
        EXPECT_EQ(reply["ok"], false) << reply;
        // The type is tested first, so the string is read only when there is one.
        EXPECT_TRUE(reply["error"].is_string() && !reply["error"].get<std::string>().empty()) << reply;
    }

    const engine::Json after = game.SendOk("state");
    EXPECT_EQ(after["frame"], before["frame"]) << "a refused command ran frames";
    EXPECT_EQ(after["cash"], before["cash"]);
    // Every "prefs set" in the list uses the key k, so one lookup covers them all.
    EXPECT_FALSE(Prefs(game).contains("k")) << "a refused prefs set wrote its key";
    // Counted from the first state: if that was frame 100, this must answer 103, which also shows
    // that the game still runs.
    EXPECT_EQ(game.SendOk("step 3")["frame"], before["frame"].get<int64_t>() + 3);
    EXPECT_EQ(game.Close(), 0);
}

// The hotel is not loaded on the first frames, so a script's first wait must outlast that.
TEST(TheDriversUntil, WaitsFromLaunchUntilTheFirstLevelIsPlayable) {
    TempDir data;
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    // Sent without WaitUntilPlaying, since the wait from launch is what is tested; max counts
    // frames.
    const engine::Json reply = game.Send("until level>=1 max 10");
    EXPECT_EQ(reply["ok"], true) << reply;
    EXPECT_EQ(reply["met"], true) << reply;
    EXPECT_GE(game.SendOk("state")["level"], 1);
}

TEST(TheDriversUntil, SaysWhenItRunsOutOfFrames) {
    TempDir data;
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    const int64_t frame = game.SendOk("state")["frame"];
    // Running out of frames is still an ok reply; only met and timeout tell it from success.
    const engine::Json reply = game.SendOk("until cash>=999999 max 30");
    EXPECT_EQ(reply["met"], false) << reply;
    EXPECT_EQ(reply["timeout"], true) << reply;
    EXPECT_EQ(reply["frames"], 30) << reply;
    EXPECT_EQ(game.SendOk("state")["frame"], frame + 30);
}

}  // namespace
}  // namespace scenarios
