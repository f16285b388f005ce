/*
 * Starts the game as a child process and talks to it over two pipes: one command line goes in, one
 * line of JSON comes back. The child's stderr goes to a temporary file, whose end is quoted in
 * error messages. _exitCode ties the methods together: it is empty until the child's end has been
 * seen, and once set it stops further waits, kills and writes. Broken conversations end in Fail,
 * which makes sure the child is gone before it throws.
 */
#include "support/DriverClient.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/Process.h"

namespace testsupport {
namespace {

constexpr auto kEndGrace =
    std::chrono::seconds(5);  // how long a program that closed its output may take to end

// Resetting the descriptor to -1 makes a second call harmless, so the destructor can follow Close
// or Fail without closing a number that has since been reused.
void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

std::vector<std::string> HeadlessDriverArgs(const std::string& dataDir, int seed) {
    return {"--headless", "--driver", "--data", dataDir, "--seed", std::to_string(seed)};
}

// A constructor that throws gets no destructor call, so the catch block must release the
// descriptors and the stderr file itself.
DriverClient::DriverClient(const std::string& binary, const std::vector<std::string>& args)
    : _binary(binary) {
    // By default, writing to a pipe whose reader has gone raises SIGPIPE and ends the test process
    // before WriteLine can report anything.
    IgnoreBrokenPipes();
    std::string path = (std::filesystem::temp_directory_path() / "hotel-driver-stderr-XXXXXX").string();
    const int errorFile = mkostemp(path.data(), O_CLOEXEC);
    if (errorFile < 0)
        throw std::runtime_error("cannot make a file for stderr: " + std::string(std::strerror(errno)));
    _stderrPath = path;
    // -1 marks an end that was never opened: if the second pipe2 fails, the cleanup skips both
    // ends of out.
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    try {
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe: " + std::string(std::strerror(errno)));
        }
        _pid = SpawnProcess(binary, args, in[0], out[1], errorFile);
    } catch (...) {
        for (int fd : {in[0], in[1], out[0], out[1], errorFile}) {
            if (fd >= 0) close(fd);
        }
        unlink(_stderrPath.c_str());
        throw;
    }
    // The child's ends must be closed here: while the parent held out[1], reading would not report
    // end of file after the game ended.
    for (int fd : {in[0], out[1], errorFile}) close(fd);
    _input = in[1];
    _output = out[0];
}

DriverClient::~DriverClient() {
    if (!_exitCode && _pid > 0) Kill();
    CloseFd(_input);
    CloseFd(_output);
    unlink(_stderrPath.c_str());
}

engine::Json DriverClient::Send(const std::string& command) {
    // A line break inside would make two commands out of one, and the extra reply would be taken
    // for the answer to the next command.
    if (command.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("a driver command is one line: '" + command + "'");
    }
    if (command.empty()) throw std::invalid_argument("an empty driver command gets no reply");
    WriteLine(command);
    const std::string line = ReadLine(command);
    engine::Json reply;
    try {
        reply = engine::ParseJson(line);
    } catch (const std::invalid_argument&) {
        Fail(command, "answered with something that is not JSON: " + line, false);
    }
    if (!reply.is_object())
        Fail(command, "answered with something that is not a JSON object: " + line, false);
    return reply;
}

// A refused command throws but leaves the game running, unlike a broken reply in Send; a reply
// without "ok" counts as refused.
engine::Json DriverClient::SendOk(const std::string& command) {
    engine::Json reply = Send(command);
    if (reply.value("ok", false) != true) {
        throw std::runtime_error("'" + command + "' failed: " + reply.dump() +
                                 "\n--- end of the game's stderr ---\n" + StderrTail());
    }
    return reply;
}

int DriverClient::Close() {
    if (_exitCode) return *_exitCode;
    try {
        if (Running()) Send("quit");
    } catch (const std::exception&) {
        // The program has ended, or is killed below; the exit code tells what happened.
    }
    // If quit got no proper answer, Fail has already set _exitCode and the wait below is skipped.
    CloseInput();
    if (!_exitCode) {
        _exitCode = WaitForExit(_pid, _replyTimeout);
        if (!_exitCode) Kill();
    }
    CloseFd(_output);
    return *_exitCode;
}

bool DriverClient::Running() {
    // A zero timeout only looks. The result is kept because an ended child can be reaped just
    // once.
    if (!_exitCode) _exitCode = WaitForExit(_pid, std::chrono::milliseconds(0));
    return !_exitCode;
}

std::string DriverClient::StderrTail(size_t maxBytes) const {
    std::ifstream file(_stderrPath, std::ios::binary | std::ios::ate);
    if (!file) return {};
    const std::streamoff size = file.tellg();
    // With 10 bytes in the file and maxBytes 4, reading starts at 6; with 3 bytes it starts at 0.
    const std::streamoff start = size > static_cast<std::streamoff>(maxBytes) ? size - maxBytes : 0;
    file.seekg(start);
    std::string tail(static_cast<size_t>(size - start), '\0');
    file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    return tail;
}

void DriverClient::WriteLine(const std::string& command) {
    if (_exitCode || _input < 0) {
        throw std::runtime_error(
            "the game is no longer running" +
            (_exitCode ? " (exit code " + std::to_string(*_exitCode) + ")" : std::string()) +
            "; cannot send '" + command + "'");
    }
    const std::string line = command + "\n";
    size_t written = 0;
    // write may take only part of the line, so each round continues after the bytes already
    // accepted.
    while (written < line.size()) {
        const ssize_t count = write(_input, line.data() + written, line.size() - written);
        if (count >= 0) {
            written += static_cast<size_t>(count);
        } else if (errno != EINTR) {
            Fail(command, "stopped reading commands", true);
        }
    }
}

std::string DriverClient::ReadLine(const std::string& command) {
    // The deadline is set once for the whole reply, so output that trickles in without a line
    // break cannot extend it.
    const auto deadline = std::chrono::steady_clock::now() + _replyTimeout;
    while (true) {
        // Buffered bytes are looked at before polling, since one read may bring more than a line;
        // the rest stays in _pending for the next call.
        const size_t end = _pending.find('\n');
        if (end != std::string::npos) {
            std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            Fail(command, "gave no answer within " + std::to_string(_replyTimeout.count()) + " ms", false);
        }
        pollfd entry{_output, POLLIN, 0};
        const int ready = poll(&entry, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR)
            Fail(command, "could not be read: " + std::string(std::strerror(errno)), false);
        // A timeout or an interrupted poll goes back to the top, where the deadline decides.
        if (ready <= 0) continue;
        char buffer[4096];
        const ssize_t count = read(_output, buffer, sizeof(buffer));
        if (count > 0) {
            _pending.append(buffer, static_cast<size_t>(count));
        } else if (count == 0) {
            Fail(command, "closed its output", true);
        } else if (errno != EINTR) {
            Fail(command, "could not be read: " + std::string(std::strerror(errno)), false);
        }
    }
}

void DriverClient::Fail(const std::string& command, const std::string& problem, bool mayBeEnding) {
    // A closed pipe often means the program is just ending, so it gets a few seconds to deliver
    // its own exit code before being killed.
    if (!_exitCode && mayBeEnding) _exitCode = WaitForExit(_pid, kEndGrace);
    // Noted before Kill, which sets _exitCode and would hide the difference from the message.
    const bool killed = !_exitCode;
    if (killed) Kill();
    CloseInput();
    std::string message =
        _binary + " (pid " + std::to_string(_pid) + ") " + problem + " on '" + command + "'";
    message += killed ? "; it was killed" : "; it ended with exit code " + std::to_string(*_exitCode);
    throw std::runtime_error(message + "\n--- end of its stderr ---\n" + StderrTail());
}

void DriverClient::CloseInput() {
    CloseFd(_input);
}

void DriverClient::Kill() {
    kill(_pid, SIGKILL);
    // If even this wait brings no code, 128 + 9 = 137 is stored, so Close and Fail can read
    // _exitCode afterwards.
    _exitCode = WaitForExit(_pid, std::chrono::seconds(10)).value_or(128 + SIGKILL);
}

}  // namespace testsupport
