/*
 * Runs one set of behaviour tests against the memory, SQLite and slot stores, so that they stay
 * interchangeable. Each backend hides how its store is made and what outlives it; Reopen stands
 * for closing the game and starting it again. A test writes through the store, saves or
 * deliberately does not, reopens, and compares what is left. The last test covers the counters and
 * snapshots that only the memory store has.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <variant>

#include "engine/Log.h"
#include "engine/prefs/FakePrefsSlot.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/ScratchDirectory.h"
#include "engine/prefs/SlotPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace engine {
namespace {

using namespace std::string_literals;
using prefs_testing::ScratchDirectory;
using Entries = std::vector<std::pair<std::string, PrefsStore::Value>>;

// A store that can be closed and opened again, as the game is between two runs.
class MemoryBackend {
public:
    PrefsStore& Store() { return *_store; }
    // The new store starts from the saved entries only, so unsaved changes are lost as they would
    // be on disk. They are read before the assignment destroys the old store.
    void Reopen() { _store = std::make_unique<MemoryPrefsStore>(_store->SavedEntries()); }

private:
    std::unique_ptr<MemoryPrefsStore> _store = std::make_unique<MemoryPrefsStore>();
};

// The directory is declared before the store, so it is destroyed after it: the database is closed
// before its files are removed.
class SqliteBackend {
public:
    SqliteBackend() { Reopen(); }
    PrefsStore& Store() { return *_store; }
    void Reopen() {
        // The old store must be gone before the directory is opened again. Without this line the
        // new store would be opened while the old one was still alive.
        _store.reset();
        _store = OpenPrefsStore(_directory.Path());
    }

private:
    ScratchDirectory _directory;
    std::unique_ptr<PrefsStore> _store;
};

// The web build's store over a slot that outlives it, as the browser's storage outlives a visit.
class SlotBackend {
public:
    SlotBackend() { Reopen(); }
    PrefsStore& Store() { return *_store; }
    void Reopen() {
        _store.reset();
        // Each reopening makes a new slot over the same shared storage, so only what was written
        // to the storage carries over.
        _store = std::make_unique<SlotPrefsStore>(std::make_unique<prefs_testing::FakePrefsSlot>(_storage));
    }

private:
    std::shared_ptr<prefs_testing::SlotStorage> _storage = std::make_shared<prefs_testing::SlotStorage>();
    std::unique_ptr<PrefsStore> _store;
};

// Each test gets a new backend and so an empty store. The backend is built before SetUp clears the
// log, so the check in TearDown covers lines logged from the test body on, including those from
// Reopen.
template <typename Backend>
class PrefsStoreBehaviour : public ::testing::Test {
protected:
    void SetUp() override { LogSink::Instance().Clear(); }
    void TearDown() override { EXPECT_TRUE(LogSink::Instance().Lines().empty()) << "no log lines expected"; }

    PrefsStore& Store() { return _backend.Store(); }
    void Reopen() { _backend.Reopen(); }

    Backend _backend;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend, SlotBackend>;
// Gives the typed tests readable suffixes in place of type indices.
class BackendNames {
public:
    template <typename T>
    static std::string GetName(int) {
        if (std::is_same_v<T, MemoryBackend>) return "Memory";
        return std::is_same_v<T, SqliteBackend> ? "Sqlite" : "Slot";
    }
};
// A new kind of store joins these tests by being added to Backends; it also needs a name above, or
// it will be reported as Slot.
TYPED_TEST_SUITE(PrefsStoreBehaviour, Backends, BackendNames);

// The fixture's members are reached through this-> because its base class depends on the type
// parameter.
TYPED_TEST(PrefsStoreBehaviour, ValuesRoundTripThroughSaveAndReopenWithTheirTypes) {
    // Text is wrapped in std::string so that the entry holds the text type. The entries with a
    // zero byte give their length, through the s suffix or the count 3, as a plain literal would
    // end at that byte.
    Entries written{
        {"", std::string("empty key")},
        {"CashHotel1Reception0", std::string("9223372036854775807")},  // 64-bit cash kept as decimal text
        {"CashHotel1Room0", std::string("-9223372036854775808")},
        {"CashHotel1Room1", std::string("3000000000")},  // above 2^31: must stay text, not become a number
        {"HotelLvl1", 3},
        {"IsPurchasedHotel1Room2", 1},
        {"login_date", std::string()},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"model",
         std::string(R"({"Player":0,"Cash":250,"Hotel":1,"IsNoAds":false,"InventoryTypes":[1,1,2]})")},
        {"nul\0inside"s, std::string("a\0b", 3)},
        {"quote'); DROP TABLE prefs; --", std::string("x' OR '1'='1")},
        {"zero", 0},
        {"ünïcödé 🏨", std::string("Größe 🛎")},
    };
    for (const auto& [key, value] : written) {
        if (const int* number = std::get_if<int>(&value)) {
            this->Store().SetInt(key, *number);
        } else {
            this->Store().SetString(key, std::get<std::string>(value));
        }
    }
    // Entries come back ordered by key, so the expected list is put in that order too. The keys
    // are unique, so the values do not affect it.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(this->Store().Entries(), written) << "visible before saving, sorted by key";
    ASSERT_TRUE(this->Store().Save());

    this->Reopen();
    EXPECT_EQ(this->Store().Entries(), written);
    EXPECT_EQ(std::stoll(this->Store().GetString("CashHotel1Reception0")), 9223372036854775807LL);
    // The default of 7 would show up if the smallest int were lost or read as another type.
    EXPECT_EQ(this->Store().GetInt("min", 7), INT_MIN);
}

TYPED_TEST(PrefsStoreBehaviour, ReadingTheOtherTypeOrAnAbsentKeyGivesTheDefault) {
    PrefsStore& store = this->Store();
    store.SetInt("number", 5);
    store.SetString("text", "12");
    EXPECT_EQ(store.GetString("number", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("text", 7), 7) << "text that looks like a number is still text";
    EXPECT_EQ(store.GetInt("absent", 9), 9);
    EXPECT_EQ(store.GetString("absent"), "");
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_TRUE(store.HasKey("number"));

    store.SetString("number", "now text");  // a key holds one type: the new write replaces the old
    ASSERT_TRUE(store.Save());
    this->Reopen();
    EXPECT_EQ(this->Store().GetInt("number", -1), -1);
    EXPECT_EQ(this->Store().GetString("number"), "now text");
}

TYPED_TEST(PrefsStoreBehaviour, DeletedKeysStayDeletedAfterReopen) {
    this->Store().SetInt("keep", 1);
    this->Store().SetInt("drop", 2);
    ASSERT_TRUE(this->Store().Save());
    this->Store().DeleteKey("drop");
    // Deleting a key that does not exist must not make the next save fail.
    this->Store().DeleteKey("never there");
    EXPECT_FALSE(this->Store().HasKey("drop"));
    EXPECT_EQ(this->Store().GetInt("drop", -1), -1);
    ASSERT_TRUE(this->Store().Save());

    this->Reopen();
    EXPECT_EQ(this->Store().Entries(), (Entries{{"keep", 1}}));
}

// The save has to respect the order of the two changes: key3 existed before the DeleteAll and is
// written again after it, so it must survive with its new value and type.
TYPED_TEST(PrefsStoreBehaviour, DeleteAllThenSaveLeavesOnlyWhatWasWrittenAfterIt) {
    for (int i = 0; i < 20; ++i) this->Store().SetInt("key" + std::to_string(i), i);
    ASSERT_TRUE(this->Store().Save());
    this->Store().DeleteAll();
    EXPECT_TRUE(this->Store().Entries().empty());
    this->Store().SetString("key3", "after");
    ASSERT_TRUE(this->Store().Save());

    this->Reopen();
    EXPECT_EQ(this->Store().Entries(), (Entries{{"key3", std::string("after")}}));
    // This time nothing is written after the DeleteAll, so the deletion alone has to count as a
    // change worth saving.
    this->Store().DeleteAll();
    ASSERT_TRUE(this->Store().Save());
    this->Reopen();
    EXPECT_TRUE(this->Store().Entries().empty());
}

TYPED_TEST(PrefsStoreBehaviour, ChangesWithoutSaveAreLostOnReopen) {
    this->Store().SetInt("saved", 1);
    this->Store().SetInt("deleted later", 2);
    ASSERT_TRUE(this->Store().Save());

    // An overwrite, a new key and a deletion, none of them saved: the reopened store must show the
    // two entries as first saved, with 1 and not 99.
    this->Store().SetInt("saved", 99);
    this->Store().SetString("new", "x");
    this->Store().DeleteKey("deleted later");
    this->Reopen();
    EXPECT_EQ(this->Store().Entries(), (Entries{{"deleted later", 2}, {"saved", 1}}));

    this->Store().DeleteAll();
    this->Reopen();
    EXPECT_EQ(this->Store().Entries().size(), 2u) << "an unsaved DeleteAll is lost too";
}

TYPED_TEST(PrefsStoreBehaviour, EverySaveCommitsTheChangesSinceTheLastOne) {
    // The game saves after every write; values rewritten many times keep only the last one.
    for (int i = 0; i <= 50; ++i) {
        this->Store().SetString("CashHotel1Room0", std::to_string(i * 1000000000LL));
        // Three keys take turns. In the range 0 to 50 the last i with remainder 0 is 48 and the
        // last with remainder 2 is 50, which are the values expected below.
        this->Store().SetInt("VisitsCountHotel1WC0Clean" + std::to_string(i % 3), i);
        ASSERT_TRUE(this->Store().Save());
    }
    ASSERT_TRUE(this->Store().Save()) << "saving with nothing changed succeeds";
    this->Reopen();
    EXPECT_EQ(this->Store().GetString("CashHotel1Room0"), "50000000000");
    EXPECT_EQ(this->Store().GetInt("VisitsCountHotel1WC0Clean0"), 48);
    EXPECT_EQ(this->Store().GetInt("VisitsCountHotel1WC0Clean2"), 50);
}

TEST(MemoryPrefsStore, CountsSavesAndShowsWhatTheLastSaveCommitted) {
    MemoryPrefsStore store;
    store.SetInt("a", 1);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.SavedEntries().empty());
    EXPECT_TRUE(store.Save());
    store.SetInt("a", 2);
    EXPECT_EQ(store.SaveCount(), 1);
    EXPECT_EQ(store.SavedEntries(), (Entries{{"a", 1}}));
    // Unsaved means different from the last saved state, not merely written to since then.
    store.SetInt("a", 1);
    EXPECT_FALSE(store.HasUnsavedChanges()) << "back to the saved value";
}

}  // namespace
}  // namespace engine
