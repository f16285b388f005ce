/*
 * Implements the built-in commands as free functions that take the parsed words, and mostly the
 * host, and return the reply's extra fields as JSON, or null when there are none. Bad arguments
 * leave as DriverError, which the session turns into an error reply. Commands that run the game go
 * one frame at a time through StepFrame, so a failure can say how many frames were finished.
 * AddBuiltinCommands ties the functions to their names in a session.
 */
#include "app/driver/DriverCommands.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "app/driver/DriverCondition.h"
#include "app/driver/DriverHost.h"
#include "app/driver/DriverSession.h"
#include "engine/CalendarClock.h"
#include "engine/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace app {
namespace {

constexpr std::int64_t kDefaultUntilFrames = 3600;  // one minute of game time at 60 frames per second

// A failing frame becomes an error reply that says how far the run got.
void StepFrame(DriverHost& host, std::int64_t done) {
    // `done` counts the frames finished before this one, so a throw in the very first frame
    // reports 0.
    try {
        host.StepFrame();
    } catch (const std::exception& error) {
        throw DriverError("the game failed after " + std::to_string(done) + " frames: " + error.what());
    }
}

// Shared by step and advance. A count of 0 runs nothing and still replies. The frame number is
// copied only when the host's snapshot has one, so a host without that field works too.
engine::Json FramesRun(DriverHost& host, std::int64_t count) {
    for (std::int64_t done = 0; done < count; ++done) StepFrame(host, done);
    engine::Json reply = {{"frames", count}};
    const engine::Json state = host.State();
    if (state.is_object() && state.contains("frame")) reply["frame"] = state.at("frame");
    return reply;
}

engine::Json Step(DriverHost& host, const DriverArgs& args) {
    args.RequireCount(1, 1, "step FRAMES");
    return FramesRun(host, ParseFrameCount(args[0], "the frame count"));
}

engine::Json Advance(DriverHost& host, const DriverArgs& args) {
    args.RequireCount(1, 1, "advance SECONDS");
    const double seconds = ParseNumber(args[0], "the time");
    if (seconds < 0) throw DriverError("the time must be 0 seconds or more, not " + args[0]);
    const double frameStep = host.FrameStep();
    // Guards the division below, where a step of 0 would give an infinite or NaN count.
    if (!std::isfinite(frameStep) || frameStep <= 0)
        throw DriverError("the game's frame step is not positive");
    // The tolerance keeps a whole number of frames from rounding up to one more (1 s at 1/60 s: 60, not 61).
    const double frames = std::ceil(seconds / frameStep - 1e-9);
    // Compared as a double, before the cast below, because a double too large for the integer type
    // has no defined conversion; an infinite quotient is caught here too. At a step of 1/60 s the
    // message gives the limit as 16666 seconds.
    if (frames > static_cast<double>(kMostFramesPerCommand)) {
        throw DriverError("the time is too long: " + args[0] + " seconds; a command runs at most " +
                          std::to_string(kMostFramesPerCommand) + " frames (" +
                          std::to_string(static_cast<std::int64_t>(kMostFramesPerCommand * frameStep)) +
                          " seconds)");
    }
    // For 0 seconds the tolerance leaves ceil(-1e-9), a negative zero, which casts to 0 frames.
    return FramesRun(host, static_cast<std::int64_t>(frames));
}

// Looks at the state before each frame, so a condition that holds already answers with 0 frames
// and leaves the game where it was.
engine::Json Until(DriverHost& host, const DriverArgs& args) {
    const size_t count = args.Count();
    std::int64_t most = kDefaultUntilFrames;
    size_t conditionEnd = count;
    // A quote in the last word means `max` is inside a quoted value: `until mode == 'a max 5'`.
    if (count >= 2 && args[count - 2] == "max" && args[count - 1].find_first_of("\"'") == std::string::npos) {
        most = ParseFrameCount(args[count - 1], "max");
        // `until cash >= 100 max 50` has 5 words after the name: the limit is word 4 and the
        // condition is words 0 to 2.
        conditionEnd = count - 2;
    }
    if (conditionEnd == 0) throw DriverError("usage: until CONDITION [max FRAMES]");
    // Parsed from the text as typed, so the spacing inside a quoted value survives the split into
    // words.
    const DriverCondition condition = DriverCondition::Parse(args.Text(0, conditionEnd));
    for (std::int64_t frames = 0;; ++frames) {
        bool holds = false;
        try {
            holds = condition.Holds(host.State());
        } catch (const DriverError& error) {
            // A fault at the first look goes out unchanged, as nothing has run yet. A later one,
            // such as a field that vanished or changed its kind, also says after how many frames.
            if (frames == 0) throw;
            throw DriverError(std::string(error.what()) + " (after " + std::to_string(frames) + " frames)");
        }
        if (holds) return {{"frames", frames}, {"met", true}};
        // Tested after `holds`, so a condition met on the last allowed frame still counts. With
        // `max 5` the state is read up to 6 times around 5 frames, and `max 0` is a plain test.
        // Running out is a normal reply, not an error.
        if (frames == most) return {{"met", false}, {"timeout", true}, {"frames", frames}};
        StepFrame(host, frames);
    }
}

engine::Json State(DriverHost& host, const DriverArgs& args) {
    args.RequireCount(0, 0, "state");
    engine::Json state = host.State();
    if (!state.is_object()) throw DriverError("the game's state is not an object");
    return state;
}

engine::Json ListPrefs(const engine::PrefsStore& store) {
    engine::Json prefs = engine::Json::object();
    for (const auto& [key, value] : store.Entries()) {
        // Keeps the stored type: the number 5 is listed as 5 and the text 5 as "5".
        if (const int* number = std::get_if<int>(&value)) {
            prefs[key] = *number;
        } else {
            prefs[key] = std::get<std::string>(value);
        }
    }
    return {{"prefs", std::move(prefs)}};
}

// Without words it lists the entries and returns before the save. Otherwise one action changes the
// store, and the single Save at the end covers all three. Wrong arguments throw before the store
// is changed.
engine::Json Prefs(DriverHost& host, const DriverArgs& args) {
    constexpr std::string_view kUsage =
        "prefs | prefs set KEY int|string VALUE | prefs delete KEY | prefs clear";
    engine::PrefsStore& store = host.Prefs();
    if (args.Empty()) return ListPrefs(store);
    const std::string& action = args[0];
    if (action == "set") {
        // Three words are enough to read the type in args[2]; the int form then demands exactly
        // four.
        if (args.Count() < 3) throw DriverError("usage: prefs set KEY int|string VALUE");
        if (args[2] == "int") {
            args.RequireCount(4, 4, "prefs set KEY int VALUE");
            store.SetInt(args[1], ParseInt(args[3], "the value"));
        } else if (args[2] == "string") {
            // Taken from the line as typed, so a value may contain spaces, including trailing
            // ones.
            store.SetString(args[1], args.RestFrom(3));
        } else {
            throw DriverError("the type must be int or string, not '" + args[2] + "'");
        }
    } else if (action == "delete") {
        args.RequireCount(2, 2, "prefs delete KEY");
        store.DeleteKey(args[1]);
    } else if (action == "clear") {
        args.RequireCount(1, 1, "prefs clear");
        store.DeleteAll();
    } else {
        throw DriverError("usage: " + std::string(kUsage));
    }
    // Nothing is rolled back here when saving fails, and the error reply says so.
    if (!store.Save()) throw DriverError("the change is made but could not be saved; it stays pending");
    return nullptr;
}

engine::Json Reload(DriverHost& host, const DriverArgs& args) {
    args.RequireCount(0, 0, "reload");
    host.Reload();
    return nullptr;
}

engine::Json Log(const DriverArgs& args) {
    args.RequireCount(0, 0, "log");
    engine::Json lines = engine::Json::array();
    for (engine::LogLine& line : engine::LogSink::Instance().TakeLines()) {
        engine::Json entry = {{"level", engine::LogLevelName(line.level)}, {"text", std::move(line.text)}};
        lines.push_back(std::move(entry));
    }
    return {{"lines", std::move(lines)}};
}

// Takes a `T` or a space between date and time. With a space the time is a word of its own, so
// Text joins words 1 to the end; the host and the reply get the `T` form.
engine::Json Clock(DriverHost& host, const DriverArgs& args) {
    if (args.Count() < 2 || args[0] != "set") throw DriverError("usage: clock set 2026-03-01T08:00:00");
    const std::string text(args.Text(1, args.Count()));
    std::string local = text;
    // The date 2026-03-01 fills indexes 0 to 9, which puts the separator at 10. The size test
    // keeps shorter text from being read past its end.
    if (local.size() > 10 && local[10] == ' ') local[10] = 'T';
    // Reading the time back catches what the parser would carry over (31 February, hour -1).
    const auto parsed = engine::ParseLocalIso(text);
    if (!parsed || engine::FormatLocalIso(*parsed) != local) {
        const std::string problem = engine::LocalIsoProblem(text);
        // A message about the year is passed on as it is, since the general one shows the expected
        // form but not what is wrong with the year.
        if (problem.starts_with("the year")) throw DriverError(problem);
        throw DriverError("expected a local date-time like 2026-03-01T08:00:00, not '" + text + "'");
    }
    host.SetCalendarNow(local);
    return {{"now", local}};
}

}  // namespace

// All but log keep a reference to the host, so it must outlive the session's use of them.
// AddCommand throws on a name already taken, so this may run once per session.
void AddBuiltinCommands(DriverSession& session, DriverHost& host) {
    session.AddCommand("step", [&host](const DriverArgs& args) { return Step(host, args); });
    session.AddCommand("advance", [&host](const DriverArgs& args) { return Advance(host, args); });
    session.AddCommand("until", [&host](const DriverArgs& args) { return Until(host, args); });
    session.AddCommand("state", [&host](const DriverArgs& args) { return State(host, args); });
    session.AddCommand("prefs", [&host](const DriverArgs& args) { return Prefs(host, args); });
    session.AddCommand("reload", [&host](const DriverArgs& args) { return Reload(host, args); });
    session.AddCommand("log", [](const DriverArgs& args) { return Log(args); });
    session.AddCommand("clock", [&host](const DriverArgs& args) { return Clock(host, args); });
}

}  // namespace app
