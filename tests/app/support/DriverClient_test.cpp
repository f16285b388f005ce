/*
 * Runs the driver client against short shell scripts and checks how it turns their replies, exits
 * and silences into JSON, exit codes and exceptions. Every client is local to its test, so no
 * program is shared. A command goes out as one line and one JSON line comes back; when that
 * exchange breaks, the tests look for the cause in the exception text and then in Running or
 * Close. The last test starts no program and checks only an argument list.
 */
#include "support/DriverClient.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string>

namespace testsupport {
namespace {

// Little shell programs stand in for the game, so the client is tested without it.
const std::string kEchoGame = R"(
while IFS= read -r line; do
  case "$line" in
    quit) echo '{"ok":true}'; exit 0;;
    fail) echo '{"ok":false,"error":"no"}';;
    *) printf '{"ok":true,"got":"%s"}\n' "$line";;
  esac
done)";

// Gives back the exception text so that a test can search it for several fragments. Only
// runtime_error is caught: an invalid_argument is a logic_error and passes through, so the refused
// lines are checked with EXPECT_THROW instead.
std::string ThrownMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "nothing thrown";
}

TEST(DriverClientTalksToAProgram, OneLineOutOneReplyIn) {
    DriverClient game("/bin/sh", {"-c", kEchoGame});
    EXPECT_EQ(game.Send("step 5"), engine::ParseJson(R"({"ok":true,"got":"step 5"})"));
    EXPECT_EQ(game.SendOk("state")["got"], "state");
    EXPECT_EQ(game.Send("fail")["error"], "no");
    EXPECT_TRUE(game.Running());
    EXPECT_EQ(game.Close(), 0);
    EXPECT_FALSE(game.Running());
    // A second Close has no program left to end and must give the first exit code again.
    EXPECT_EQ(game.Close(), 0);
}

TEST(DriverClientTalksToAProgram, SendOkThrowsOnAnErrorReply) {
    DriverClient game("/bin/sh", {"-c", kEchoGame});
    EXPECT_NE(ThrownMessage([&] { game.SendOk("fail"); }).find(R"('fail' failed: {"ok":false,"error":"no"})"),
              std::string::npos);
}

TEST(DriverClientTalksToAProgram, RefusesLinesThatWouldGetNoOrTwoReplies) {
    DriverClient game("/bin/sh", {"-c", kEchoGame});
    // The script answers line by line, so this text would produce two replies, and the spare one
    // would be taken as the answer to the next command.
    EXPECT_THROW(game.Send("step 1\nstep 2"), std::invalid_argument);
    EXPECT_THROW(game.Send(""), std::invalid_argument);
    EXPECT_EQ(game.Close(), 0);
}

TEST(DriverClientReportsADeadProgram, WithItsExitCodeAndTheEndOfItsStderr) {
    DriverClient game("/bin/sh", {"-c", "read line; echo 'Assertion failed: cash >= 0' >&2; exit 3"});
    const std::string message = ThrownMessage([&] { game.Send("step 1"); });
    EXPECT_NE(message.find("closed its output on 'step 1'; it ended with exit code 3"), std::string::npos)
        << message;
    EXPECT_NE(message.find("Assertion failed: cash >= 0"), std::string::npos) << message;
    EXPECT_NE(ThrownMessage([&] { game.Send("state"); }).find("no longer running (exit code 3)"),
              std::string::npos);
    EXPECT_EQ(game.Close(), 3);
}

TEST(DriverClientReportsADeadProgram, ThatDiedBeforeReadingTheCommand) {
    // The shell closes its input and kills itself with signal 9, reported as 128 + 9 = 137. The
    // write may come before or after that, so the test asks only for the exit code.
    DriverClient game("/bin/sh", {"-c", "exec 0<&-; kill -9 $$"});
    const std::string message = ThrownMessage([&] { game.Send("step 1"); });
    EXPECT_NE(message.find("exit code 137"), std::string::npos) << message;
}

TEST(DriverClientGuardsAgainstABrokenProgram, AReplyThatIsNotJsonKillsIt) {
    // The sleep keeps the shell alive after its bad line, so it is the client that has to end it.
    DriverClient game("/bin/sh", {"-c", "read line; echo 'hotel 0.1.0'; sleep 30"});
    const std::string message = ThrownMessage([&] { game.Send("state"); });
    EXPECT_NE(message.find("answered with something that is not JSON: hotel 0.1.0"), std::string::npos)
        << message;
    EXPECT_NE(message.find("it was killed"), std::string::npos) << message;
    EXPECT_FALSE(game.Running());
}

TEST(DriverClientGuardsAgainstABrokenProgram, NoAnswerWithinTheReplyTimeoutKillsIt) {
    DriverClient game("/bin/sh", {"-c", "sleep 30"});
    game.SetReplyTimeout(std::chrono::milliseconds(200));
    const std::string message = ThrownMessage([&] { game.Send("step 1"); });
    EXPECT_NE(message.find("gave no answer within 200 ms on 'step 1'; it was killed"), std::string::npos)
        << message;
    EXPECT_EQ(game.Close(), 128 + SIGKILL);
}

TEST(DriverClientGuardsAgainstABrokenProgram, TheDestructorKillsAProgramThatStillRuns) {
    pid_t pid = 0;
    {
        DriverClient game("/bin/sh", {"-c", "sleep 30"});
        pid = game.Pid();
        EXPECT_TRUE(game.Running());
    }
    // Signal 0 only asks whether the pid exists. A killed child that nobody waited for would still
    // be found, so ESRCH shows that the destructor reaps it too.
    EXPECT_EQ(kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(DriverClientGuardsAgainstABrokenProgram, AProgramThatCannotStartThrows) {
    EXPECT_THROW(DriverClient("/nonexistent/hotel", {}), std::runtime_error);
}

TEST(HeadlessDriverArgs, NameTheDataDirectoryAndTheSeed) {
    EXPECT_EQ(HeadlessDriverArgs("/tmp/d", 7),
              (std::vector<std::string>{"--headless", "--driver", "--data", "/tmp/d", "--seed", "7"}));
}

}  // namespace
}  // namespace testsupport
