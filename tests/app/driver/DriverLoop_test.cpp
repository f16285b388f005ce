/*
 * Feeds command text through the driver loop and checks the reply lines, the return code and how
 * many frames the host has run. The loop reads a line, has a session execute it and writes one
 * reply, until the input ends, quit arrives or the output breaks. It can be given a host or a
 * session that already has extra commands.
 */
#include "app/driver/DriverLoop.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "FakeDriverHost.h"
#include "app/driver/DriverSession.h"

namespace app {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(TheDriverLoop, AnswersEachCommandWithOneLineAndSkipsOnlyEmptyLines) {
    FakeDriverHost host;
    // Of these lines one is wholly empty and gets no reply. The other seven are step, three of
    // white space, state, bogus and step, which gives seven replies.
    std::istringstream in("step 2\n\n\r\n   \r\n\t\nstate\r\nbogus\nstep 1");
    std::ostringstream out;
    EXPECT_EQ(RunDriverLoop(host, in, out), 0);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 7u) << out.str();
    EXPECT_EQ(lines[0], R"({"ok":true,"frames":2,"frame":2})");
    // A line of white space is a command too, a bare carriage return included: it is answered, so a
    // script waiting for a reply never hangs.
    EXPECT_EQ(lines[1], R"({"ok":false,"error":"empty command"})");
    EXPECT_EQ(lines[2], R"({"ok":false,"error":"empty command"})");
    EXPECT_EQ(lines[3], R"({"ok":false,"error":"empty command"})");
    EXPECT_EQ(engine::ParseJson(lines[4])["cash"], 20);
    EXPECT_EQ(engine::ParseJson(lines[5])["ok"], false);
    EXPECT_EQ(lines[6], R"({"ok":true,"frames":1,"frame":3})");  // the last line needs no newline
    EXPECT_EQ(out.str().back(), '\n');
}

// The quit itself is still answered before the loop ends, and the step 5 behind it never reaches
// the host.
TEST(TheDriverLoop, StopsAtQuitAndLeavesTheRestUnread) {
    FakeDriverHost host;
    std::istringstream in("step 1\nquit\nstep 5\n");
    std::ostringstream out;
    EXPECT_EQ(RunDriverLoop(host, in, out), 0);
    EXPECT_EQ(out.str(), "{\"ok\":true,\"frames\":1,\"frame\":1}\n{\"ok\":true}\n");
    EXPECT_EQ(host.frame, 1);
}

TEST(TheDriverLoop, RunsTheGamesOwnCommandsThroughItsSession) {
    FakeDriverHost host;
    DriverSession session(host);
    session.AddCommand("ping", [](const DriverArgs&) { return engine::Json{{"pong", true}}; });
    std::istringstream in("ping\n");
    std::ostringstream out;
    EXPECT_EQ(RunDriverLoop(session, in, out), 0);
    EXPECT_EQ(out.str(), "{\"ok\":true,\"pong\":true}\n");
}

TEST(TheDriverLoop, EndsWithOneWhenTheOutputBreaks) {
    FakeDriverHost host;
    std::istringstream in("step 1\nstep 1\n");
    std::ostringstream out;
    // Broken before the loop starts, so the first step runs, its reply cannot be written and the
    // second step is not run.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(RunDriverLoop(host, in, out), 1);
    EXPECT_EQ(host.frame, 1);
}

}  // namespace
}  // namespace app
