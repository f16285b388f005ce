#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
    int exitCode;     // the exit status, or 128 + the signal number when a signal ended the program
    std::string out;  // everything it wrote to standard output
    std::string err;  // everything it wrote to standard error
};

// Runs a program to its end, with no input, e.g. `hotel validate DIR`. Throws std::runtime_error when
// it cannot start, or when it runs longer than `timeout` (it is then killed).
ProcessResult RunProcess(const std::string& binary, const std::vector<std::string>& args,
                         std::chrono::milliseconds timeout = std::chrono::seconds(60));

// Starts a program (searched in PATH when the name has no slash) with the given descriptors as its
// standard input, output and error, and SIGPIPE at its default. Throws std::runtime_error on failure.
pid_t SpawnProcess(const std::string& binary, const std::vector<std::string>& args, int in, int out, int err);

// Waits up to `timeout` for the program to end and reaps it. Returns its exit code (128 + signal when
// a signal ended it), or nothing when it still runs.
std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds timeout);

// Ignores SIGPIPE in this process, so writing to a program that died is an error, not our death.
void IgnoreBrokenPipes();

}  // namespace testsupport
