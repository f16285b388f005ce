/*
 * Drives the store that gathers a frame's saves into one commit, first over a memory store and
 * then over one that can be made to fail. Writes go through to the inner store at once, while Save
 * only asks for a commit that CommitFrame carries out later. The failure tests replace the clock
 * with a variable, so the retry delay is tested without waiting.
 */
#include "engine/prefs/FramePrefsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/ScratchDirectory.h"

namespace engine {
namespace {

using Entries = std::vector<std::pair<std::string, PrefsStore::Value>>;
using prefs_testing::ScratchDirectory;

// The wrapper owns the memory store, and the raw pointer is kept to look at what was really
// committed. It stays valid as long as _store does.
class FramePrefsStoreTest : public ::testing::Test {
protected:
    FramePrefsStoreTest() {
        auto memory = std::make_unique<MemoryPrefsStore>();
        // Taken before the move below, which leaves the local pointer null.
        _memory = memory.get();
        _store = std::make_unique<FramePrefsStore>(std::move(memory));
    }

    MemoryPrefsStore* _memory;
    std::unique_ptr<FramePrefsStore> _store;
};

// Collecting a pile writes the emptied pile and the fuller wallet, each followed by a save: both
// reach the disk in one commit at the end of the frame, never one without the other.
TEST_F(FramePrefsStoreTest, TheSavesOfOneFrameAreOneCommitAtItsEnd) {
    // Two saves in one frame, the first write being the emptied pile: a commit between them would
    // store the pile as empty without the money in the wallet.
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
    // The log must be named before the commit it is to record.
    _store->LogCommitsTo(log);
    _store->SetInt("a", 1);
    _store->Save();
    _store->CommitFrame();
    std::ifstream in(log);
    // One commit leaves five words: begin, its number, the digest, done, and the same number
    // again.
    std::string begin, number, digest, done, doneNumber;
    in >> begin >> number >> digest >> done >> doneNumber;
    EXPECT_EQ(begin, "begin");
    EXPECT_EQ(digest, FramePrefsStore::Digest(_memory->SavedEntries()));
    EXPECT_EQ(done, "done");
    EXPECT_EQ(doneNumber, number);
    // The digest takes in the type, so the number 1 and the text "1" differ. It also keeps entries
    // apart: one key "ab" is not the same as the keys "a" and "b".
    EXPECT_NE(FramePrefsStore::Digest({{"a", 1}}), FramePrefsStore::Digest({{"a", std::string("1")}}));
    EXPECT_NE(FramePrefsStore::Digest({{"ab", 1}}), FramePrefsStore::Digest({{"a", 1}, {"b", 1}}));
}

// A store whose commits fail while `failing` is set, as a full disk or a read-only medium does.
class FlakyStore final : public PrefsStore {
public:
    bool HasKey(std::string_view key) const override { return memory.HasKey(key); }
    int GetInt(std::string_view key, int defaultValue) const override {
        return memory.GetInt(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return memory.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override { memory.SetInt(key, value); }
    void SetString(std::string_view key, std::string_view value) override { memory.SetString(key, value); }
    void DeleteKey(std::string_view key) override { memory.DeleteKey(key); }
    void DeleteAll() override { memory.DeleteAll(); }
    // Attempts are counted even when they fail, which lets a test tell a refused commit from one
    // that was not tried. While failing is set, memory.Save is not reached, so the changes stay
    // pending.
    bool Save() override {
        ++attempts;
        return !failing && memory.Save();
    }
    std::vector<std::pair<std::string, Value>> Entries() const override { return memory.Entries(); }
    bool HasUnsavedChanges() const override { return memory.HasUnsavedChanges(); }
    std::string StorageProblem() const override { return failing ? "The disk is full." : ""; }
    std::string Location() const override { return "/data/prefs.sqlite"; }

    MemoryPrefsStore memory;
    bool failing = false;
    int attempts = 0;
};

// The store reads the time through a callback on _now, so time stands still until a test moves it.
// The callback captures the fixture, which therefore has to outlive the store.
class AFailedFrameCommit : public ::testing::Test {
protected:
    AFailedFrameCommit() {
        auto flaky = std::make_unique<FlakyStore>();
        _flaky = flaky.get();
        _store = std::make_unique<FramePrefsStore>(std::move(flaky), [this] { return _now; });
    }

    std::chrono::steady_clock::time_point _now{};
    FlakyStore* _flaky;
    std::unique_ptr<FramePrefsStore> _store;
};

// Once the fault is gone (space freed, the medium writable again) the session is saved without
// waiting for the player to change something.
TEST_F(AFailedFrameCommit, IsRetriedEveryFiveSecondsEvenWhenNothingNewIsWritten) {
    _flaky->failing = true;
    _store->SetInt("a", 1);
    _store->Save();
    // This failure is attempt 1 and starts the wait for the retry.
    EXPECT_FALSE(_store->CommitFrame());
    _flaky->failing = false;
    _now += std::chrono::milliseconds(4900);
    // Still false although the disk works again: 4900 ms have passed, the retry is not due, and
    // the changes are still unsaved.
    EXPECT_FALSE(_store->CommitFrame());
    EXPECT_EQ(_flaky->attempts, 1) << "not before the retry is due";
    // 4900 + 100 ms makes exactly five seconds, and the retry is due at that moment, not only
    // after it.
    _now += std::chrono::milliseconds(100);
    EXPECT_TRUE(_store->CommitFrame());
    EXPECT_EQ(_flaky->attempts, 2);
    EXPECT_EQ(_flaky->memory.SavedEntries(), (Entries{{"a", 1}}));
    _now += std::chrono::seconds(60);
    EXPECT_TRUE(_store->CommitFrame());
    EXPECT_EQ(_flaky->attempts, 2) << "a store that saved is left alone";
}

TEST_F(AFailedFrameCommit, IsTriedOnceMoreAtQuitAndWhatIsLostIsSaidWithWhere) {
    _flaky->failing = true;
    _store->SetInt("a", 1);
    _store->Save();
    EXPECT_FALSE(_store->CommitFrame());
    // Drops what the failed frame commit logged, so the count below covers the quit alone.
    LogSink::Instance().Clear();
    // The clock has not moved since the failure, so a commit that respected the retry delay would
    // not be attempted here.
    const std::string message = _store->CommitAtQuit();
    EXPECT_EQ(_flaky->attempts, 2) << "the last attempt does not wait for the timer";
    EXPECT_NE(message.find("/data/prefs.sqlite"), std::string::npos) << message;
    EXPECT_EQ(_store->StorageProblem(), message) << "the message is what the screen shows";
    const std::vector<LogLine> log = LogSink::Instance().TakeLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, LogLevel::Error);
    EXPECT_NE(log[0].text.find("/data/prefs.sqlite"), std::string::npos);

    // The failed quit must not have thrown the change away: a later call can still save it.
    _flaky->failing = false;
    EXPECT_EQ(_store->CommitAtQuit(), "") << "a last attempt that saves says nothing";
    EXPECT_EQ(_flaky->memory.SavedEntries(), (Entries{{"a", 1}}));
}

}  // namespace
}  // namespace engine
