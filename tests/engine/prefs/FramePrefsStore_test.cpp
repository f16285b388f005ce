#include "engine/prefs/FramePrefsStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/ScratchDirectory.h"

namespace engine {
namespace {

using Entries = std::vector<std::pair<std::string, PrefsStore::Value>>;
using prefs_testing::ScratchDirectory;

class FramePrefsStoreTest : public ::testing::Test {
protected:
    FramePrefsStoreTest() {
        auto memory = std::make_unique<MemoryPrefsStore>();
        _memory = memory.get();
        _store = std::make_unique<FramePrefsStore>(std::move(memory));
    }

    MemoryPrefsStore* _memory;
    std::unique_ptr<FramePrefsStore> _store;
};

// Collecting a pile writes the emptied pile and the fuller wallet, each followed by a save: both
// reach the disk in one commit at the end of the frame, never one without the other.
TEST_F(FramePrefsStoreTest, TheSavesOfOneFrameAreOneCommitAtItsEnd) {
    _store->SetString("CashHotel1Room0", "0");
    EXPECT_TRUE(_store->Save());
    _store->SetString("model", R"({"Cash":90})");
    EXPECT_TRUE(_store->Save());
    EXPECT_EQ(_memory->SaveCount(), 0) << "nothing is committed in the middle of the frame";
    EXPECT_EQ(_store->GetString("CashHotel1Room0"), "0") << "reads see the writes at once";

    EXPECT_TRUE(_store->CommitFrame());
    EXPECT_EQ(_memory->SaveCount(), 1);
    EXPECT_EQ(_memory->SavedEntries(),
              (Entries{{"CashHotel1Room0", std::string("0")}, {"model", std::string(R"({"Cash":90})")}}));
    EXPECT_TRUE(_store->CommitFrame());
    EXPECT_EQ(_memory->SaveCount(), 1) << "a frame that saved nothing commits nothing";
}

TEST_F(FramePrefsStoreTest, LogsEachCommitWithTheDigestOfWhatItLeaves) {
    ScratchDirectory directory;
    const std::filesystem::path log = directory.Path() / "commits.log";
    _store->LogCommitsTo(log);
    _store->SetInt("a", 1);
    _store->Save();
    _store->CommitFrame();
    std::ifstream in(log);
    std::string begin, number, digest, done, doneNumber;
    in >> begin >> number >> digest >> done >> doneNumber;
    EXPECT_EQ(begin, "begin");
    EXPECT_EQ(digest, FramePrefsStore::Digest(_memory->SavedEntries()));
    EXPECT_EQ(done, "done");
    EXPECT_EQ(doneNumber, number);
    EXPECT_NE(FramePrefsStore::Digest({{"a", 1}}), FramePrefsStore::Digest({{"a", std::string("1")}}));
    EXPECT_NE(FramePrefsStore::Digest({{"ab", 1}}), FramePrefsStore::Digest({{"a", 1}, {"b", 1}}));
}

}  // namespace
}  // namespace engine
