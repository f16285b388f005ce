/*
 * Takes locks on scratch directories and checks what status a later lock on the same path gets.
 * The locks in a test live in one process, so exclusion has to work between two objects there too.
 * A lock lasts as long as its object.
 */
#include "engine/prefs/DataDirectoryLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "engine/prefs/ScratchDirectory.h"

namespace engine {
namespace {

TEST(ADataDirectoryLock, KeepsASecondGameOffTheSaveUntilTheFirstIsGone) {
    prefs_testing::ScratchDirectory directory;
    // The optional lets the test destroy this lock midway, while the directory stays.
    std::optional<DataDirectoryLock> first(std::in_place, directory.Path());
    EXPECT_EQ(first->GetStatus(), DataDirectoryLock::Status::Acquired);

    DataDirectoryLock second(directory.Path());
    EXPECT_EQ(second.GetStatus(), DataDirectoryLock::Status::HeldByAnother);
    EXPECT_EQ(second.Holder(), std::to_string(::getpid()));

    first.reset();
    DataDirectoryLock third(directory.Path());
    EXPECT_EQ(third.GetStatus(), DataDirectoryLock::Status::Acquired);
}

TEST(ADataDirectoryLock, StillKeepsASecondGameOffWhenItsFileIsDeleted) {
    prefs_testing::ScratchDirectory directory;
    DataDirectoryLock first(directory.Path());
    ASSERT_EQ(first.GetStatus(), DataDirectoryLock::Status::Acquired);
    // The first lock is still held here, so the file's absence alone must not let the second one
    // in.
    std::filesystem::remove(directory.Path() / "hotel.lock");

    DataDirectoryLock second(directory.Path());
    EXPECT_EQ(second.GetStatus(), DataDirectoryLock::Status::HeldByAnother);
}

TEST(ADataDirectoryLock, ThatCannotBeMadeLetsTheStoreReportTheProblem) {
    prefs_testing::ScratchDirectory directory;
    const std::filesystem::path file = directory.Path() / "a file";
    { std::ofstream(file) << "x"; }
    // A directory cannot be created beneath a regular file, so locking fails here without another
    // holder.
    DataDirectoryLock lock(file / "data");
    EXPECT_EQ(lock.GetStatus(), DataDirectoryLock::Status::NotLockable);
    EXPECT_FALSE(lock.Problem().empty());
}

}  // namespace
}  // namespace engine
