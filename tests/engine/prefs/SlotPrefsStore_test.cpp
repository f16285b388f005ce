/*
 * Tests the store that keeps its entries as one JSON text in a slot, mainly for what happens when
 * the storage refuses or holds something unreadable. The fixture owns the storage, so a test can
 * change its faults while a store is open and look at the text left behind. Messages for the
 * player and log lines are collected separately, because a lasting fault may be reported only once
 * in each. The common rule is that a save which could not be read or copied is not overwritten.
 */
#include "engine/prefs/SlotPrefsStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/FakePrefsSlot.h"

namespace engine {
namespace {

using prefs_testing::FakePrefsSlot;
using prefs_testing::SlotStorage;
using Entries = std::vector<std::pair<std::string, PrefsStore::Value>>;

class SlotPrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { LogSink::Instance().Clear(); }
    void TearDown() override { LogSink::Instance().Clear(); }

    // Stores opened here share one storage, so opening again acts as the next visit. Messages add
    // up in told across them, and the callback captures the fixture, which must outlive the store.
    std::unique_ptr<SlotPrefsStore> Open() {
        return std::make_unique<SlotPrefsStore>(
            std::make_unique<FakePrefsSlot>(storage),
            [this](const LocalText& message) { told.push_back(message); });
    }
    size_t ErrorLines() const {
        size_t count = 0;
        // The comparison gives 0 or 1, so the sum counts the error lines.
        for (const LogLine& line : LogSink::Instance().Lines()) count += line.level == LogLevel::Error;
        return count;
    }

    std::shared_ptr<SlotStorage> storage = std::make_shared<SlotStorage>();
    std::vector<LocalText> told;
};

TEST_F(SlotPrefsStoreTest, AStorageThatRefusesWritesLeavesAGameInMemoryAndTellsThePlayerOnce) {
    storage->text = R"({"HotelLvl1":1,"model":"{}"})";
    // Only opening is refused; the fake still hands out its text, which is how the store can start
    // from the old save.
    storage->refuseOpen = "QuotaExceededError";
    auto store = Open();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->GetString("model"), "{}") << "the game goes on from the save it can read";
    // Two changed saves fail, so the single message and single error line below show that the
    // second failure is not reported again.
    store->SetInt("HotelLvl1", 2);
    EXPECT_FALSE(store->Save());
    store->SetInt("HotelLvl1", 3);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetInt("HotelLvl1"), 3) << "the game plays on in memory";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].key, "save.browser_refused");
    ASSERT_EQ(told[0].arguments.size(), 1u);
    EXPECT_NE(told[0].arguments[0].find("QuotaExceededError"), std::string::npos) << told[0].arguments[0];
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_EQ(storage->text, R"({"HotelLvl1":1,"model":"{}"})") << "the save itself is left alone";
    EXPECT_EQ(storage->writes, 0);
}

TEST_F(SlotPrefsStoreTest, AStorageRefusedAtTheStartIsTriedAgainAndSavesOnceItTakesWrites) {
    storage->text = R"({"HotelLvl1":1})";
    storage->refuseOpen = "QuotaExceededError";
    auto store = Open();
    store->SetInt("HotelLvl1", 2);
    EXPECT_FALSE(store->Save());
    storage->refuseOpen.clear();  // the player freed some space
    // Save must try the storage again by itself, since nothing reopens the store here. The text is
    // still the one it started from, so writing over it loses nothing.
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(storage->text, R"({"HotelLvl1":2})");
}

TEST_F(SlotPrefsStoreTest, AStorageRefusedAtTheStartNeverWritesOverASaveThatArrivedMeanwhile) {
    storage->refuseOpen = "SecurityError";
    auto store = Open();
    store->SetInt("HotelLvl1", 2);
    EXPECT_FALSE(store->Save());
    // The storage was empty when the store started, so this text is a save it has never taken in.
    // Writing now would replace 9 with 2, and Save has to keep failing even though the storage
    // opens again.
    storage->text = R"({"HotelLvl1":9})";
    storage->refuseOpen.clear();
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(storage->text, R"({"HotelLvl1":9})");
}

TEST_F(SlotPrefsStoreTest, ADamagedSaveWhoseCopyCannotBeKeptIsNeverOverwritten) {
    // This text is not JSON, so the store would have to set it aside before writing a new save in
    // its place.
    storage->text = std::string(1000, 'x');
    storage->refuseKeepAside = true;  // no room for the copy
    auto store = Open();
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("HotelLvl1", 2);
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(storage->text, std::string(1000, 'x'));
    EXPECT_EQ(storage->writes, 0);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].key, "save.no_room_for_copy");
}

TEST_F(SlotPrefsStoreTest, AFullStorageKeepsTheChangesPendingUntilASaveGoesThrough) {
    auto store = Open();
    store->SetInt("cash", 10);
    ASSERT_TRUE(store->Save());

    // The storage opened normally and one save went through; from here only writes fail. The
    // values 11, 12 and 13 stay in memory while the text still holds 10.
    storage->refuseWrite = "QuotaExceededError";
    for (int cash = 11; cash <= 13; ++cash) {
        store->SetInt("cash", cash);
        EXPECT_FALSE(store->Save());
    }
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(told.size(), 1u) << "a lasting fault is told once, not on every save";
    EXPECT_EQ(ErrorLines(), 1u);
    // A second store on the same storage shows what the next visit would read, apart from the
    // first store's pending changes.
    EXPECT_EQ(SlotPrefsStore(std::make_unique<FakePrefsSlot>(storage)).GetInt("cash"), 10)
        << "the storage still holds the last save that went through";

    storage->refuseWrite.clear();
    EXPECT_TRUE(store->Save()) << "the next save writes what was pending";
    EXPECT_EQ(SlotPrefsStore(std::make_unique<FakePrefsSlot>(storage)).GetInt("cash"), 13);
}

TEST_F(SlotPrefsStoreTest, UnreadableTextIsKeptAsideAndANewGameStarts) {
    // The last three are valid JSON but not objects, so they have no keys to read and are treated
    // like broken text.
    for (const char* text : {"not json", "[1,2]", "5", R"("text")"}) {
        SCOPED_TRACE(text);
        storage->text = text;
        // The storage and the log last through the loop, so both are cleared to count for this
        // text alone.
        storage->keptAside.clear();
        LogSink::Instance().Clear();
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_TRUE(store->Entries().empty());
        EXPECT_EQ(storage->keptAside, std::vector<std::string>{text}) << "never lost";
        EXPECT_EQ(ErrorLines(), 1u);
    }
}

TEST_F(SlotPrefsStoreTest, AValueOfTheWrongTypeIsSkippedWithAWarningNamingItsKeyAndTheRestIsKept) {
    // These are valid JSON values that are neither text nor a number that fits an int. 4294967296
    // is 2^32, which would turn into 0 if cut to 32 bits, and 18446744073709551615 would turn into
    // -1.
    for (const char* bad : {"1.5", "true", "4294967296", "18446744073709551615", R"({"b":1})", "null"}) {
        SCOPED_TRACE(bad);
        // The odd value sits between two good ones, as in {"HotelLvl1":3,"odd":1.5,"model":"{}"},
        // so entries before and after it must both survive.
        storage->text = std::string(R"({"HotelLvl1":3,"odd":)") + bad + R"(,"model":"{}"})";
        storage->keptAside.clear();
        LogSink::Instance().Clear();
        auto store = Open();
        EXPECT_EQ(store->Entries(), (Entries{{"HotelLvl1", 3}, {"model", std::string("{}")}}));
        EXPECT_TRUE(storage->keptAside.empty()) << "nothing is set aside for one odd value";
        std::vector<LogLine> log = LogSink::Instance().TakeLines();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].level, LogLevel::Warning);
        EXPECT_NE(log[0].text.find("\"odd\""), std::string::npos) << log[0].text;
    }
}

TEST_F(SlotPrefsStoreTest, SavingWithNothingChangedWritesNothing) {
    auto store = Open();
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    // Writing the value already saved and deleting a missing key leave the content as it was, so
    // Save succeeds while the write count stays at 1.
    store->SetInt("a", 1);
    store->DeleteKey("absent");
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(storage->writes, 1);
    EXPECT_EQ(SlotPrefsStore::Encode({{"a", 1}, {"b", std::string("é\"")}}), R"({"a":1,"b":"\u00e9\""})")
        << "ASCII text, types kept";
}

}  // namespace
}  // namespace engine
