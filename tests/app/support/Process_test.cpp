/*
 * Runs one-shot shell commands and checks the collected exit code, output and errors, the timeout
 * and the failed start. The last test checks that a temporary directory is unique, starts empty
 * and disappears with its scope.
 */
#include "support/Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "support/TempDir.h"

namespace testsupport {
namespace {

TEST(RunProcessCollectsAOneShotRun, ExitCodeOutputAndErrors) {
    const ProcessResult result =
        RunProcess("/bin/sh", {"-c", "echo content ok; echo 'bad area' >&2; exit 3"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "content ok\n");
    EXPECT_EQ(result.err, "bad area\n");
}

TEST(RunProcessCollectsAOneShotRun, LargeOutputsOnBothStreamsDoNotStall) {
    // Both sizes are beyond a usual 64 KiB pipe buffer, and stderr is filled first. Reading stdout
    // to its end before touching stderr would leave the child blocked on its write and the reader
    // waiting for it.
    const ProcessResult result =
        RunProcess("/bin/sh", {"-c", "head -c 300000 /dev/zero >&2; head -c 300000 /dev/zero | tr '\\0' a"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err.size(), 300000u);
    EXPECT_EQ(result.out, std::string(300000, 'a'));
}

TEST(RunProcessCollectsAOneShotRun, ASignalGivesOneHundredTwentyEightPlusItsNumber) {
    EXPECT_EQ(RunProcess("/bin/sh", {"-c", "kill -TERM $$"}).exitCode, 128 + 15);
}

TEST(RunProcessCollectsAOneShotRun, AProgramThatRunsTooLongIsKilled) {
    EXPECT_THROW(RunProcess("/bin/sh", {"-c", "sleep 30"}, std::chrono::milliseconds(200)),
                 std::runtime_error);
}

TEST(RunProcessCollectsAOneShotRun, AProgramThatCannotStartThrows) {
    EXPECT_THROW(RunProcess("/nonexistent/hotel", {"validate"}), std::runtime_error);
}

TEST(TempDirIsFreshAndCleanedUp, RemovedWithEverythingInIt) {
    std::string path;
    {
        TempDir first;
        TempDir second;
        path = first.Path();
        EXPECT_NE(first.Path(), second.Path());
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_TRUE(std::filesystem::is_empty(path));
        std::filesystem::create_directory(first.File("save"));
        // The file sits in a subdirectory, so the clean-up has to remove a whole tree, not just
        // files at the top.
        std::ofstream(first.File("save/prefs.db")) << "data";
        EXPECT_EQ(first.File("prefs.db"), path + "/prefs.db");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace testsupport
