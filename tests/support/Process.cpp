/*
 * Runs other programs for tests and collects what they print and how they end. RunProcess makes
 * two pipes, gives their write ends to SpawnProcess, reads both until end of file or the deadline,
 * and then asks WaitForExit for the status. A caller that uses SpawnProcess directly keeps its own
 * descriptors and has to reap the child with WaitForExit. Failures to start or to wait are thrown
 * as std::runtime_error with the system's message.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testsupport {
namespace {

// Follows the shell's convention: a program ended by SIGKILL (9) gives 137, one that returned 3
// gives 3.
int ExitCode(int status) {
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

// The error number is a parameter because posix_spawnp returns its error instead of setting errno.
std::string SystemError(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// Both ends close on exec, so a program started later does not hold them open.
void MakePipe(int ends[2]) {
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error(SystemError("cannot make a pipe", errno));
}

}  // namespace

// The signal's disposition belongs to the whole process, so setting it once is enough, also when
// several threads call this.
void IgnoreBrokenPipes() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

pid_t SpawnProcess(const std::string& binary, const std::vector<std::string>& args, int in, int out,
                   int err) {
    // The array needs the program's name first and a null pointer last. Its pointers refer to the
    // caller's strings, which stay alive through the spawn; the casts only satisfy the C
    // signature.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates made by dup2 do not carry the close-on-exec flag, so the program keeps these
    // three while the pipe ends from MakePipe close.
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);

    // An ignored SIGPIPE would be inherited through exec; the program gets the default back.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigset_t noneBlocked;
    sigemptyset(&noneBlocked);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &noneBlocked);
    // Without these flags the two signal sets above would be ignored. The empty mask also keeps
    // signals blocked in the calling thread from staying blocked in the program.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    const int error = posix_spawnp(&pid, binary.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(SystemError("cannot start " + binary, error));
    return pid;
}

// Polls instead of blocking, since waitpid has no timeout. The state is checked before the
// deadline, so a timeout of zero still reaps a program that has already ended.
std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto pause = std::chrono::milliseconds(1);
    while (true) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return ExitCode(status);
        if (done < 0 && errno != EINTR)
            throw std::runtime_error(SystemError("cannot wait for a program", errno));
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(pause);
        // The pauses grow 1, 2, 4, 8, 16 and then stay at 20 ms: quick programs are noticed at
        // once, slow ones cost little processor time.
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

ProcessResult RunProcess(const std::string& binary, const std::vector<std::string>& args,
                         std::chrono::milliseconds timeout) {
    int outPipe[2];
    int errPipe[2];
    MakePipe(outPipe);
    MakePipe(errPipe);
    const int noInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
    pid_t pid = -1;
    try {
        pid = SpawnProcess(binary, args, noInput, outPipe[1], errPipe[1]);
    } catch (...) {
        for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1], noInput}) close(fd);
        throw;
    }
    // The parent must drop its copies of the write ends, or the reads below would never see end of
    // file after the program exits.
    for (int fd : {outPipe[1], errPipe[1], noInput}) close(fd);

    // Both outputs are read together, so a program that fills one pipe cannot stall on it.
    ProcessResult result{0, {}, {}};
    pollfd polls[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int stillOpen = 2;
    while (stillOpen > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Less than a whole millisecond left counts as expired; poll would otherwise be called
        // with a timeout of 0 or, if negative, wait forever.
        if (left.count() <= 0) break;
        if (poll(polls, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            // Any reported event leads to a read, including a hang-up without data, which then
            // returns 0 and closes that pipe.
            if (polls[i].fd < 0 || polls[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = read(polls[i].fd, buffer, sizeof(buffer));
            if (got > 0) {
                texts[i]->append(buffer, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(polls[i].fd);
                // poll skips entries with a negative descriptor, so the other output can be read
                // on alone.
                polls[i].fd = -1;
                --stillOpen;
            }
        }
    }
    for (const pollfd& entry : polls) {
        if (entry.fd >= 0) close(entry.fd);
    }
    if (stillOpen > 0) {
        kill(pid, SIGKILL);
        // Waiting after the kill reaps the program, so no zombie stays behind.
        WaitForExit(pid, std::chrono::seconds(10));
        throw std::runtime_error(binary + " did not finish within " + std::to_string(timeout.count()) +
                                 " ms; stderr:\n" + result.err);
    }
    // Both outputs closed: the program has ended or is about to.
    const std::optional<int> code = WaitForExit(pid, timeout);
    if (!code) {
        kill(pid, SIGKILL);
        WaitForExit(pid, std::chrono::seconds(10));
        throw std::runtime_error(binary + " closed its outputs but did not end");
    }
    result.exitCode = *code;
    return result;
}

}  // namespace testsupport
