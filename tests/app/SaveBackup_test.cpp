/*
 * Restores JSON backup text into an in-memory prefs store and checks what is committed, what is
 * refused and what is logged. The fixture's Restore passes a callback that plays the part of
 * setting the old save aside: it counts its calls and answers whether that worked. Tests then read
 * the outcome, message and number of corrections from the result, and the values from the store,
 * which starts each test with the same three keys.
 */
#include "app/SaveBackup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/GameConfig.h"
#include "engine/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace {

using Entries = std::vector<std::pair<std::string, engine::PrefsStore::Value>>;
using Outcome = app::RestoreResult::Outcome;

class RestoringABackupInPlace : public ::testing::Test {
protected:
    // The log sink is one object for the whole process. Lines left by another test would otherwise
    // be counted by the test that searches for warnings.
    void SetUp() override { engine::LogSink::Instance().Clear(); }
    void TearDown() override { engine::LogSink::Instance().Clear(); }

    static const config::GameConfig& Config() {
        static const std::shared_ptr<config::GameConfig> config = app::LoadGameConfig(HOTEL_CONTENT_DIR);
        return *config;
    }

    // A played save, committed.
    engine::MemoryPrefsStore store{Entries{{"HotelLvl1", 2}, {"IsPurchasedHotel1Room1", 1}, {"model", "{}"}}};
    int keptAside = 0;
    app::RestoreResult Restore(std::string_view text, bool roomToKeep = true) {
        return app::RestoreBackup(text, store, Config(), [&] {
            ++keptAside;
            return roomToKeep;
        });
    }
};

TEST_F(RestoringABackupInPlace, ReplacesEveryKeyInOneCommitAfterSettingTheOldSaveAside) {
    // Measured as a difference, so the test does not depend on how the store counts its seeded
    // entries.
    const int saves = store.SaveCount();
    const app::RestoreResult result =
        Restore(R"({"HotelLvl1":3,"HotelProgress1":4,"model":"{\"Cash\":77}","login_days":2})");
    EXPECT_EQ(result.outcome, Outcome::Restored) << result.message;
    EXPECT_EQ(keptAside, 1);
    EXPECT_EQ(store.SaveCount(), saves + 1) << "one commit";
    // The entries come in key order, not in the order of the backup text: login_days stands last
    // there but precedes model here. The model is compared after JSON unescaping.
    EXPECT_EQ(store.SavedEntries(), (Entries{{"HotelLvl1", 3},
                                             {"HotelProgress1", 4},
                                             {"login_days", 2},
                                             {"model", std::string(R"({"Cash":77})")}}))
        << "keys the backup does not hold are gone, as after an import";
}

// The running game writes its counters as it goes down: the backup is written after that, so the
// counters it holds are the ones that stay.
TEST_F(RestoringABackupInPlace, IsWrittenOnceTheRunningGameIsDown) {
    bool wentDown = false;
    const app::RestoreResult result =
        app::RestoreBackup(R"({"TimePlayed":"42","model":"{}"})", store, Config(), [] { return true; },
                           [&](const std::function<void()>& restore) {
                               store.SetString("TimePlayed", "50");  // the old game's last save
                               store.Save();
                               wentDown = true;
                               restore();
                           });
    // The value 42 alone would not prove the order, since it would also be there if the wrapper
    // were never called.
    EXPECT_TRUE(wentDown);
    EXPECT_EQ(result.outcome, Outcome::Restored) << result.message;
    EXPECT_EQ(store.GetString("TimePlayed"), "42");
}

TEST_F(RestoringABackupInPlace, PutsValuesIntoTheirRangesWithAWarningNamingEachKey) {
    // Two values are out of range: the room flag, which ends as 1, and Cash. Hotel is not counted,
    // hence corrected is 2.
    const app::RestoreResult result =
        Restore(R"({"IsPurchasedHotel1Room2":2147483647,"model":"{\"Cash\":1e30,\"Hotel\":1}"})");
    EXPECT_EQ(result.outcome, Outcome::Restored) << result.message;
    EXPECT_EQ(result.corrected, 2);
    EXPECT_EQ(store.GetInt("IsPurchasedHotel1Room2"), 1);
    // Checks that the raw number is gone and leaves open which one replaces it.
    EXPECT_EQ(store.GetString("model").find("1e30"), std::string::npos) << store.GetString("model");
    int warnings = 0;
    for (const auto& line : engine::LogSink::Instance().Lines()) {
        if (line.text.find("IsPurchasedHotel1Room2") != std::string::npos) ++warnings;
        if (line.text.find("Cash") != std::string::npos) ++warnings;
    }
    EXPECT_GE(warnings, 2);
}

TEST_F(RestoringABackupInPlace, RefusesWhatIsNoBackupOrWhenTheOldSaveCannotBeKept) {
    const Entries before = store.SavedEntries();
    // Covers empty text, text that is not JSON, an array, an object without keys and an object cut
    // off in the middle.
    for (const char* text : {"", "not json", "[1,2]", "{}", "{\"model\":"}) {
        const app::RestoreResult result = Restore(text);
        EXPECT_EQ(result.outcome, Outcome::NotABackup) << text;
        EXPECT_NE(result.message.find("left as it is"), std::string::npos) << result.message;
    }
    EXPECT_EQ(keptAside, 0) << "nothing is set aside for a file that is refused";
    // This text is a good backup, so the callback is asked this time and answers no. It has to
    // come after the keptAside check, because it raises that count.
    EXPECT_EQ(Restore(R"({"HotelLvl1":3})", /*roomToKeep=*/false).outcome, Outcome::OldSaveNotKept);
    // Compares both the committed entries and the working ones, so a change left uncommitted would
    // show as well.
    EXPECT_EQ(store.SavedEntries(), before);
    EXPECT_EQ(store.Entries(), before);
}

}  // namespace
