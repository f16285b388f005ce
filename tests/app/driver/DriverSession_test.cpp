/*
 * Sends command lines to a driver session over a fake host and checks both the JSON reply and the
 * effect on the host. The suite names are aliases of one fixture, so each of those tests starts
 * with a fresh host at frame 0 and a session without added commands. Execute gives the raw reply,
 * used where field order or exact text matters; Reply also checks that it is one object on one
 * line and returns it parsed. The log sink is the exception to this isolation, being shared by the
 * process.
 */
#include "app/driver/DriverSession.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "DriverSessionFixture.h"
#include "engine/Log.h"

namespace app {
namespace {

using StepAndAdvanceRunFrames = DriverSessionFixture;
using BadCommandsGetErrorReplies = DriverSessionFixture;
using StateIsTheHostSnapshot = DriverSessionFixture;
using PrefsCommandsEditTheStore = DriverSessionFixture;
using LogHandsOverNewLines = DriverSessionFixture;
using ClockSetSetsTheCalendar = DriverSessionFixture;
using ReloadAndQuit = DriverSessionFixture;
using FailuresInTheGameBecomeErrorReplies = DriverSessionFixture;
using TheGameCanAddCommands = DriverSessionFixture;

// The reply's frames is the count for this command and its frame is the running total: 5 and then
// 3 frames lead to frame 8. Extra spaces around the words do not matter.
TEST_F(StepAndAdvanceRunFrames, StepRunsExactlyNFramesAndReportsTheStateFrame) {
    EXPECT_EQ(session.Execute("step 5"), R"({"ok":true,"frames":5,"frame":5})");
    EXPECT_EQ(session.Execute("step 0"), R"({"ok":true,"frames":0,"frame":5})");
    EXPECT_EQ(session.Execute("  step   3  "), R"({"ok":true,"frames":3,"frame":8})");
    EXPECT_EQ(host.frame, 8);
}

TEST_F(StepAndAdvanceRunFrames, AdvanceRoundsUpToWholeFramesWithoutAddingOneForRoundingNoise) {
    struct Case {
        const char* seconds;
        double frameStep;
        int frames;
    };
    // The count is seconds divided by the frame step, rounded up: 0.017 s at 60 frames a second is
    // 1.02 frames and becomes 2, while 0.0166 s is 0.996 and becomes 1. A plain round-up would
    // turn the last case into 8, so a tiny excess over a whole number has to be ignored.
    const Case cases[] = {
        {"1", 1.0 / 60, 60},    {"0.5", 0.02, 25},       {"2.5", 0.02, 125},     {"0.01", 1.0 / 60, 1},
        {"0", 1.0 / 60, 0},     {"0.0166", 1.0 / 60, 1}, {"0.017", 1.0 / 60, 2}, {"10", 0.1, 100},
        {"1e1", 1.0 / 30, 300}, {"0.14", 0.02, 7},  // 0.14 / 0.02 is 7.000000000000001
    };
    for (const Case& c : cases) {
        // Starts each case from frame 0, so that the total in the reply equals the count of this
        // case.
        host.frame = 0;
        host.frameStep = c.frameStep;
        const engine::Json reply = Reply(std::string("advance ") + c.seconds);
        EXPECT_EQ(reply["frames"], c.frames) << c.seconds << " s at " << c.frameStep;
        EXPECT_EQ(reply["frame"], c.frames) << c.seconds;
        EXPECT_EQ(host.frame, c.frames) << c.seconds;
    }
}

// The frame in the reply is taken from the host's state and not counted by the session, so a state
// without that field gives a reply without it.
TEST_F(StepAndAdvanceRunFrames, AFrameOutsideTheStateIsLeftOut) {
    host.stateOverride = [](std::int64_t) { return engine::Json{{"cash", 1}}; };
    EXPECT_EQ(session.Execute("step 2"), R"({"ok":true,"frames":2})");
}

TEST_F(BadCommandsGetErrorReplies, AndTouchNothing) {
    struct Case {
        const char* line;
        const char* error;  // a part of the expected message
    };
    // The limits are tested just past their edge. At 60 frames a second, 16667 seconds would need
    // 1000020 frames, and the most that fits is 16666.67 seconds, shown as 16666. The integer
    // 2147483648 is one more than a 32-bit int can hold. Dates must exist, so February 31 is
    // refused, and a time with a zone suffix is not a local time. Command names are
    // case-sensitive.
    const Case cases[] = {
        {"step", "usage: step FRAMES"},
        {"step -1", "step: the frame count must be a whole number >= 0, not '-1'"},
        {"step 1.5", "whole number"},
        {"step x", "not 'x'"},
        {"step 99999999999999999999", "whole number"},
        {"step 1 2", "usage: step FRAMES"},
        {"step 1000001", "step: the frame count is at most 1000000 frames a command, not '1000001'"},
        {"step 9223372036854775807", "at most 1000000 frames"},
        {"advance", "usage: advance SECONDS"},
        {"advance -1", "0 seconds or more"},
        {"advance nan", "must be a number"},
        {"advance inf", "must be a number"},
        {"advance 1e300", "too long"},
        {"advance 16667",
         "the time is too long: 16667 seconds; a command runs at most 1000000 frames (16666 "
         "seconds)"},
        {"advance soon", "not 'soon'"},
        {"until", "usage: until CONDITION"},
        {"until max 5", "usage: until CONDITION"},
        {"until cash>=1 max -1", "max must be a whole number"},
        {"until cash>=1 max many", "max must be a whole number"},
        {"until cash>=1000000000000 max 1000001", "max is at most 1000000 frames"},
        {"until cash", "expected a comparison"},
        {"until cash = 1", "unknown operator '='"},
        {"until nope == 1", "the state has no field 'nope'"},
        {"state now", "usage: state"},
        {"prefs set", "usage: prefs set KEY int|string VALUE"},
        {"prefs set k", "usage: prefs set"},
        {"prefs set k float 1", "the type must be int or string, not 'float'"},
        {"prefs set k int", "usage: prefs set KEY int VALUE"},
        {"prefs set k int 1 2", "usage: prefs set KEY int VALUE"},
        {"prefs set k int 1.5", "the value must be an integer"},
        {"prefs set k int 2147483648", "the value must be an integer"},
        {"prefs delete", "usage: prefs delete KEY"},
        {"prefs delete a b", "usage: prefs delete KEY"},
        {"prefs clear all", "usage: prefs clear"},
        {"prefs wipe", "usage: prefs | prefs set"},
        {"reload now", "usage: reload"},
        {"log all", "usage: log"},
        {"clock", "usage: clock set"},
        {"clock get 2026-03-01T08:00:00", "usage: clock set"},
        {"clock set", "usage: clock set"},
        {"clock set tomorrow", "expected a local date-time"},
        {"clock set 2026-02-31T08:00:00", "expected a local date-time"},
        {"clock set 2026-03-01T-1:00:00", "expected a local date-time"},
        {"clock set 2026-03-01T08:00:00Z", "expected a local date-time"},
        {"clock set 1677-09-21T00:12:43", "the year must be from 1970 to 2199, not 1677"},
        {"clock set 2263-01-01T00:00:00", "the year must be from 1970 to 2199, not 2263"},
        {"clock set 9999-12-31T23:59:59", "the year must be from 1970 to 2199"},
        {"quit now", "usage: quit"},
        {"jump 3", "unknown command 'jump'"},
        {"STEP 1", "unknown command 'STEP'"},
        {"", "empty command"},
        {"   ", "empty command"},
    };
    for (const Case& c : cases) {
        const engine::Json reply = Reply(c.line);
        EXPECT_EQ(reply["ok"], false) << c.line;
        EXPECT_NE(reply.value("error", "").find(c.error), std::string::npos)
            << "'" << c.line << "' gave " << reply.dump();
        // Just ok and error: a refused command must not add fields of a partial result.
        EXPECT_EQ(reply.size(), 2u) << reply.dump();
    }
    // Checked once after the whole table, since no line in it may have had an effect. An empty
    // calendarNow means that no clock command got as far as the host.
    EXPECT_EQ(host.frame, 0);
    EXPECT_TRUE(host.prefs.Entries().empty());
    EXPECT_EQ(host.prefs.SaveCount(), 0);
    EXPECT_EQ(host.reloads, 0);
    EXPECT_EQ(host.calendarNow, "");
    EXPECT_FALSE(session.QuitRequested());
}

// The names are listed in alphabetical order and compared in full, so adding a built-in command
// means extending this text.
TEST_F(BadCommandsGetErrorReplies, AnUnknownCommandListsTheKnownOnes) {
    EXPECT_EQ(
        Reply("fly")["error"],
        "unknown command 'fly' (commands: advance, clock, log, prefs, quit, reload, state, step, until)");
}

TEST_F(StateIsTheHostSnapshot, OkComesFirstThenTheHostFieldsInTheirOrder) {
    host.frame = 3;
    // Cuts the opening brace off the host's own dump and puts ok in front. Comparing text, not
    // parsed values, is what pins the order of the fields.
    const std::string expected = R"({"ok":true,)" + host.State().dump().substr(1);
    EXPECT_EQ(session.Execute("state"), expected);
}

TEST_F(StateIsTheHostSnapshot, TheHostCannotOverrideOkOrBreakTheLine) {
    host.stateOverride = [](std::int64_t) {
        // The lone byte C3 starts a two-byte UTF-8 character that never comes. It is replaced by
        // U+FFFD, the bytes EF BF BD, because JSON text has to be valid UTF-8. The explicit length
        // 4 counts that byte along with the three letters.
        return engine::Json{{"ok", false}, {"name", "two\nlines"}, {"bytes", std::string("caf\xC3", 4)}};
    };
    const engine::Json reply = Reply("state");
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(reply["name"], "two\nlines");
    EXPECT_EQ(reply["bytes"], "caf\xEF\xBF\xBD");  // an invalid byte is replaced, not a failure
}

// The state's fields have to be merged behind ok, which an array does not allow.
TEST_F(StateIsTheHostSnapshot, AStateThatIsNoObjectIsAnError) {
    host.stateOverride = [](std::int64_t) { return engine::Json::array(); };
    EXPECT_EQ(Reply("state")["error"], "state: the game's state is not an object");
}

TEST_F(PrefsCommandsEditTheStore, ListsIntsAsNumbersAndStringsAsStringsSortedByKey) {
    EXPECT_EQ(session.Execute("prefs"), R"({"ok":true,"prefs":{}})");
    EXPECT_EQ(session.Execute("prefs set login_days int 3"), R"({"ok":true})");
    // A string value is the rest of the line as it stands, so the double space inside and the
    // space at the end must both survive. An int takes exactly one word instead, and a string
    // without any text, as two lines below, is stored as empty.
    EXPECT_EQ(session.Execute("prefs set model string {\"Player\":0, \"x\":  1} "), R"({"ok":true})");
    EXPECT_EQ(session.Execute("prefs set debt int -7"), R"({"ok":true})");
    EXPECT_EQ(session.Execute("prefs set empty string"), R"({"ok":true})");
    EXPECT_EQ(
        Reply("prefs")["prefs"],
        engine::ParseJson(R"({"debt":-7,"empty":"","login_days":3,"model":"{\"Player\":0, \"x\":  1} "})"));
    // Searches the raw reply to pin the order: debt was set third but is listed first.
    EXPECT_EQ(session.Execute("prefs").find(R"({"ok":true,"prefs":{"debt":-7,)"), 0u);
    // Four set commands give four commits, one each; listing the prefs adds none.
    EXPECT_EQ(host.prefs.SaveCount(), 4);
    EXPECT_FALSE(host.prefs.HasUnsavedChanges());
}

// A key holds one value of one type, so the string must not leave the old int beside it.
TEST_F(PrefsCommandsEditTheStore, SettingTheOtherTypeReplacesTheValue) {
    Reply("prefs set level int 2");
    Reply("prefs set level string two");
    EXPECT_EQ(Reply("prefs")["prefs"], engine::ParseJson(R"({"level":"two"})"));
}

TEST_F(PrefsCommandsEditTheStore, DeleteAndClearRemoveKeysAndSave) {
    Reply("prefs set a int 1");
    Reply("prefs set b int 2");
    Reply("prefs set c int 3");
    EXPECT_EQ(session.Execute("prefs delete b"), R"({"ok":true})");
    // Deleting a key that is not there is no error, so a script need not check first.
    EXPECT_EQ(session.Execute("prefs delete missing"), R"({"ok":true})");
    EXPECT_EQ(Reply("prefs")["prefs"], engine::ParseJson(R"({"a":1,"c":3})"));
    EXPECT_EQ(session.Execute("prefs clear"), R"({"ok":true})");
    EXPECT_EQ(session.Execute("prefs"), R"({"ok":true,"prefs":{}})");
    // Looks at the committed entries, because the listing above would also be empty if the clear
    // had not been saved.
    EXPECT_TRUE(host.prefs.SavedEntries().empty());
}

// A store whose disk has gone away: every write shows, nothing can be committed.
class UnsavableStore final : public engine::PrefsStore {
public:
    bool HasKey(std::string_view key) const override { return _memory.HasKey(key); }
    int GetInt(std::string_view key, int defaultValue) const override {
        return _memory.GetInt(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return _memory.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override { _memory.SetInt(key, value); }
    void SetString(std::string_view key, std::string_view value) override { _memory.SetString(key, value); }
    void DeleteKey(std::string_view key) override { _memory.DeleteKey(key); }
    void DeleteAll() override { _memory.DeleteAll(); }
    bool Save() override { return false; }
    std::vector<std::pair<std::string, Value>> Entries() const override { return _memory.Entries(); }

private:
    engine::MemoryPrefsStore _memory;
};

// Hands the session a different store through the Prefs override; the rest of the fake host stays
// as it is.
class HostWithUnsavableStore : public FakeDriverHost {
public:
    engine::PrefsStore& Prefs() override { return store; }
    UnsavableStore store;
};

TEST(PrefsCommandsReportAFailedSave, AsAnErrorThatSaysTheChangeIsPending) {
    // Built by hand and not through the fixture, whose host type is fixed. The host comes first,
    // since the session works on it and must be destroyed before it.
    HostWithUnsavableStore host;
    DriverSession session(host);
    // Each command that edits the prefs has to report the failed save itself. The edit is not
    // rolled back, which is why the message calls it pending.
    for (const char* line : {"prefs set a int 1", "prefs delete a", "prefs clear"}) {
        EXPECT_EQ(
            session.Execute(line),
            R"({"ok":false,"error":"prefs: the change is made but could not be saved; it stays pending"})")
            << line;
    }
}

TEST_F(LogHandsOverNewLines, WithTheirLevelsOnceEach) {
    engine::LogSink& log = engine::LogSink::Instance();
    // Empties the shared sink of what earlier tests logged; otherwise those lines would appear in
    // the exact reply below.
    log.TakeLines();
    log.Info("Change state PlayerIdleState");
    log.Warning("low cash");
    log.Exception("boom");
    EXPECT_EQ(session.Execute("log"),
              R"({"ok":true,"lines":[{"level":"info","text":"Change state PlayerIdleState"},)"
              R"({"level":"warning","text":"low cash"},{"level":"exception","text":"boom"}]})");
    // The first log command took the lines out of the sink, so a second one finds nothing.
    EXPECT_EQ(session.Execute("log"), R"({"ok":true,"lines":[]})");
}

TEST_F(ClockSetSetsTheCalendar, WithTheLocalTimeInItsIsoForm) {
    EXPECT_EQ(session.Execute("clock set 2026-03-01T08:00:00"), R"({"ok":true,"now":"2026-03-01T08:00:00"})");
    EXPECT_EQ(host.calendarNow, "2026-03-01T08:00:00");
    // A space may stand in place of the T on input. The reply and the host both get the form with
    // the T.
    EXPECT_EQ(session.Execute("clock set 2026-12-31 23:59:59"), R"({"ok":true,"now":"2026-12-31T23:59:59"})");
    EXPECT_EQ(host.calendarNow, "2026-12-31T23:59:59");
}

TEST_F(ReloadAndQuit, ReloadAsksTheHost) {
    EXPECT_EQ(session.Execute("reload"), R"({"ok":true})");
    EXPECT_EQ(host.reloads, 1);
}

// Execute still returns a reply and does not end anything itself. It sets a flag, and whoever runs
// the session has to read it.
TEST_F(ReloadAndQuit, QuitRepliesOkAndRequestsTheEnd) {
    EXPECT_FALSE(session.QuitRequested());
    EXPECT_EQ(session.Execute("quit"), R"({"ok":true})");
    EXPECT_TRUE(session.QuitRequested());
}

TEST_F(FailuresInTheGameBecomeErrorReplies, AFailingFrameSaysHowManyFramesRan) {
    // The frame that throws is not counted: three frames succeed and the host stays at frame 3.
    // The next commands begin at that same failing frame, so each reports 0, the count being per
    // command.
    host.failAtFrame = 3;
    EXPECT_EQ(session.Execute("step 10"),
              R"({"ok":false,"error":"step: the game failed after 3 frames: boom"})");
    EXPECT_EQ(host.frame, 3);
    EXPECT_EQ(Reply("advance 1")["error"], "advance: the game failed after 0 frames: boom");
    EXPECT_EQ(Reply("until cash>=1000")["error"], "until: the game failed after 0 frames: boom");
}

// Failures outside a frame have a different form, the command's name with "failed" and the
// exception's text, and no frame count. For until, this is the case when reading the state throws,
// not when running a frame does.
TEST_F(FailuresInTheGameBecomeErrorReplies, AnExceptionFromAnyHostCallIsCaught) {
    host.failReload = true;
    EXPECT_EQ(session.Execute("reload"), R"({"ok":false,"error":"reload failed: cannot reload"})");
    // The return type must be spelled out, because a lambda that only throws would be deduced to
    // return void.
    host.stateOverride = [](std::int64_t) -> engine::Json { throw std::out_of_range("no hotel"); };
    EXPECT_EQ(session.Execute("state"), R"({"ok":false,"error":"state failed: no hotel"})");
    EXPECT_EQ(session.Execute("until cash>1"), R"({"ok":false,"error":"until failed: no hotel"})");
}

TEST_F(TheGameCanAddCommands, TheyGetTheirWordsAndTheirReplyFollowsOk) {
    session.AddCommand("touch", [](const DriverArgs& args) {
        // The arguments start after the command's name, so "touch down 540 960" has three and
        // args[0] is "down". A wrong count ends in an error reply with this usage text, and the
        // handler goes no further.
        args.RequireCount(3, 3, "touch down X Y");
        return engine::Json{
            {"action", args[0]}, {"x", ParseNumber(args[1], "X")}, {"y", ParseNumber(args[2], "Y")}};
    });
    // X and Y come back as 540.0 and 960.0 because ParseNumber yields a floating-point number.
    EXPECT_EQ(session.Execute("touch down 540 960"), R"({"ok":true,"action":"down","x":540.0,"y":960.0})");
    EXPECT_EQ(session.Execute("touch down 540"), R"({"ok":false,"error":"touch: usage: touch down X Y"})");
    EXPECT_EQ(session.Execute("touch down 540 high"),
              R"({"ok":false,"error":"touch: Y must be a number, not 'high'"})");
}

TEST_F(TheGameCanAddCommands, AnyFailureInsideOneIsAnErrorReply) {
    // A thrown int is not a std::exception and carries no message, so the reply can name just the
    // command.
    session.AddCommand("odd", [](const DriverArgs&) -> engine::Json { throw 42; });
    session.AddCommand("list", [](const DriverArgs&) { return engine::Json::array(); });
    EXPECT_EQ(session.Execute("odd"), R"({"ok":false,"error":"odd failed"})");
    EXPECT_EQ(session.Execute("list"), R"({"ok":false,"error":"list failed: its reply is not an object"})");
}

TEST_F(TheGameCanAddCommands, ATakenOrMalformedNameIsAProgrammingError) {
    // Serves as a valid handler, so that the first three calls can fail for their name alone. The
    // last one has a good name and fails for its missing handler.
    const auto nothing = [](const DriverArgs&) { return engine::Json(); };
    // These throw to the caller and do not become error replies, since they come from the program
    // and not from a command line. A name with a space could not be matched anyway, as the first
    // word of a line selects the command.
    EXPECT_THROW(session.AddCommand("step", nothing), std::logic_error);
    EXPECT_THROW(session.AddCommand("", nothing), std::logic_error);
    EXPECT_THROW(session.AddCommand("two words", nothing), std::logic_error);
    EXPECT_THROW(session.AddCommand("empty", nullptr), std::logic_error);
}

}  // namespace
}  // namespace app
