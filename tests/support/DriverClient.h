#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace testsupport {

// The arguments of a headless game under the driver: --headless --driver --data DIR --seed N.
std::vector<std::string> HeadlessDriverArgs(const std::string& dataDir, int seed = 1);

// A running game under the driver protocol, for scenario tests:
//   DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
//   EXPECT_EQ(game.SendOk("state")["cash"], 0);
// Its stderr goes to a file of its own, whose end is quoted when something goes wrong.
// Using one ignores SIGPIPE in the test process (see IgnoreBrokenPipes).
class DriverClient {
public:
    // Starts the program; throws std::runtime_error when it cannot.
    DriverClient(const std::string& binary, const std::vector<std::string>& args);
    // Kills the program if it still runs.
    ~DriverClient();
    DriverClient(const DriverClient&) = delete;
    DriverClient& operator=(const DriverClient&) = delete;

    // Sends one command (one line, no newline in it) and returns the reply, ok or not. Throws
    // std::runtime_error, quoting the end of the program's stderr, when the program died or closed its
    // output, answered with something other than one JSON object, or gave no answer within the
    // reply timeout (the program is then killed).
    engine::Json Send(const std::string& command);
    // As Send, and throws when the reply is not {"ok":true,…}.
    engine::Json SendOk(const std::string& command);

    // Sends quit (while the program runs), waits for the end and returns the exit code: 128 + the
    // signal number when a signal ended it. The program is killed when it does not end within the
    // reply timeout. Later calls return the same code.
    int Close();
    bool Running();

    // Wall-clock guard against a hung game (waits inside the game count frames, not this). Default 60 s.
    void SetReplyTimeout(std::chrono::milliseconds timeout) { _replyTimeout = timeout; }
    // The last bytes the program wrote to stderr.
    std::string StderrTail(size_t maxBytes = 4000) const;
    pid_t Pid() const { return _pid; }

private:
    void WriteLine(const std::string& command);
    std::string ReadLine(const std::string& command);
    // Throws; a program that may be ending gets a moment to end, any other is killed.
    [[noreturn]] void Fail(const std::string& command, const std::string& problem, bool mayBeEnding);
    void CloseInput();
    void Kill();

    std::string _binary;
    pid_t _pid = -1;
    int _input = -1;   // the program's stdin, write end
    int _output = -1;  // the program's stdout, read end
    std::string _stderrPath;
    std::string _pending;  // bytes read past the last full line
    std::optional<int> _exitCode;
    std::chrono::milliseconds _replyTimeout = std::chrono::seconds(60);
};

}  // namespace testsupport
