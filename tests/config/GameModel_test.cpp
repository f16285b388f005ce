/*
 * Pins down how the game's saved state goes into and out of a key-value store. Part of it is one
 * JSON record under "model", written by Save and read by Load; levels, places and counters have
 * keys of their own, which reach the store the moment they are written. When Load meets a record
 * or a member it can't use, it keeps the old text under "model.unreadable", logs, and saves the
 * corrected record at once. Warnings are read from a log shared by the whole process, so tests
 * that expect silence clear it first.
 */
#include "config/GameModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace config {
namespace {

// Both figures differ from what a bare GameModel starts with, 0 cash and hotel 0, so a test can
// tell a new-game value from one that was only constructed.
GameConfig NewGameConfig() {
    GameConfig config;
    config.DefaultCash = 50;
    config.DefaultHotel = 1;
    return config;
}

// An empty part matches any line of the given level, because find returns 0 for it. That is how a
// test asks only whether something was logged at that level.
bool HasLogLine(engine::LogLevel level, const std::string& part) {
    const auto& lines = engine::LogSink::Instance().Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const engine::LogLine& line) {
        return line.level == level && line.text.find(part) != std::string::npos;
    });
}

struct EntityIdCase {
    int hotel;
    EntityType type;
    int number;
    const char* expected;
};

class AnEntityIdentifier : public ::testing::TestWithParam<EntityIdCase> {};

TEST_P(AnEntityIdentifier, JoinsHotelTypeNameAndNumber) {
    const EntityIdCase& c = GetParam();
    EXPECT_EQ(GameModel::GenerateEntityID(c.hotel, c.type, c.number), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Ids, AnEntityIdentifier,
                         ::testing::Values(EntityIdCase{3, EntityType::Elevator, 4, "Hotel3Elevator4"},
                                           EntityIdCase{1, EntityType::WC, 0, "Hotel1WC0"},
                                           EntityIdCase{1, EntityType::Reception, 0, "Hotel1Reception0"},
                                           EntityIdCase{2, EntityType::Area, 12, "Hotel2Area12"},
                                           EntityIdCase{1, EntityType::Soda, 1, "Hotel1Soda1"}),
                         [](const auto& info) { return std::string(info.param.expected); });

TEST(APlaceIsPurchased, WhenStoredOrWhenItIsTheCurrentHotelsFirstAreaOrRoom) {
    engine::MemoryPrefsStore store;
    GameModel model(store);
    model.Hotel = 2;
    EXPECT_TRUE(model.LoadPlaceIsPurchased("Hotel2Room0"));
    EXPECT_TRUE(model.LoadPlaceIsPurchased("Hotel2Area1"));
    EXPECT_FALSE(model.LoadPlaceIsPurchased("Hotel2Room1"));
    EXPECT_FALSE(model.LoadPlaceIsPurchased("Hotel2Area2"));
    // The free first room and area depend on the current hotel, not on the store. Nothing has been
    // saved yet, so with hotel 1 current the same Hotel2Room0 is no longer purchased.
    model.Hotel = 1;
    EXPECT_FALSE(model.LoadPlaceIsPurchased("Hotel2Room0"));
    EXPECT_TRUE(model.LoadPlaceIsPurchased("Hotel1Room0"));
    model.SavePlaceIsPurchased("Hotel2Room1");
    EXPECT_TRUE(model.LoadPlaceIsPurchased("Hotel2Room1"));
}

// Compares the whole text, so a change in member order, spacing or an enum's number shows up here.
// ToiletPaper is written as 1 and SodaCan as 2, with order and repeats kept: two papers and a can
// give [1,1,2].
TEST(TheSavedRecord, IsEightMembersInOrderWithoutWhiteSpace) {
    engine::MemoryPrefsStore store;
    GameModel model(store);
    model.Cash = 250;
    model.Hotel = 1;
    model.InventoryTypes = {InventoryType::ToiletPaper, InventoryType::ToiletPaper, InventoryType::SodaCan};
    model.Save();
    EXPECT_EQ(
        store.GetString("model"),
        R"({"Player":0,"Cash":250,"Hotel":1,"IsNoAds":false,"InventoryTypes":[1,1,2],"JoystickVisibility":false,"Sound":true,"Music":true})");
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST(AStoredRecordWithOnlyCash, KeepsTheConstructedValuesForTheRest) {
    engine::MemoryPrefsStore store;
    store.SetString("model", R"({"Cash":5})");
    const auto model = GameModel::Load(store, NewGameConfig());
    EXPECT_EQ(model->Cash, 5);
    // A missing member is not a damaged one: Hotel stays at the constructed 0 and does not take
    // the config's 1.
    EXPECT_EQ(model->Hotel, 0);
    EXPECT_EQ(model->Player, 0);
    EXPECT_TRUE(model->InventoryTypes.empty());
}

TEST(AFreshStore, LoadsANewGame) {
    engine::MemoryPrefsStore store;
    const auto model = GameModel::Load(store, NewGameConfig());
    EXPECT_EQ(model->Cash, 50);
    EXPECT_EQ(model->Hotel, 1);
    EXPECT_EQ(model->LoadLvl(), 1);
    EXPECT_EQ(model->LoadProgress(), 0);
    EXPECT_EQ(model->LoadLoginDays(), 1);
    EXPECT_EQ(model->LoadPlaceCash("Hotel1Room0"), 0);
    // Load builds a new object per call. These are pointers, so the comparison is of identity, not
    // content.
    EXPECT_NE(model, GameModel::Load(store, NewGameConfig()));
}

// The first amount, 2147483655, is just past what a 32-bit int holds. The second is the largest
// 64-bit value, which would not survive a trip through a double.
TEST(CashAbove2To31, SurvivesTheRecordAndAPlacesCashKey) {
    constexpr std::int64_t kCash = (std::int64_t{1} << 31) + 7;
    constexpr std::int64_t kPileCash = std::numeric_limits<std::int64_t>::max();
    engine::MemoryPrefsStore store;
    GameModel model(store);
    model.Cash = kCash;
    model.Save();
    model.SavePlaceCash("Hotel1Room0", kPileCash);

    // A second store built from the saved entries alone stands in for a restart: a value that was
    // set but not flushed would be missing from it.
    engine::MemoryPrefsStore restarted(store.SavedEntries());
    const auto loaded = GameModel::Load(restarted, NewGameConfig());
    EXPECT_EQ(loaded->Cash, kCash);
    EXPECT_EQ(loaded->LoadPlaceCash("Hotel1Room0"), kPileCash);
}

// The count reads as 1 while its key is absent, so the first call writes 2 and the second 3.
// Resetting goes back to 1, not 0.
TEST(SaveLoginDayTwiceOnAnEmptyStore, LeavesThree) {
    engine::MemoryPrefsStore store;
    GameModel model(store);
    model.SaveLoginDay();
    model.SaveLoginDay();
    EXPECT_EQ(store.GetInt("login_days"), 3);
    model.ResetLoginDays();
    EXPECT_EQ(model.LoadLoginDays(), 1);
}

struct WriteCase {
    const char* name;
    std::function<void(GameModel&)> write;
    const char* key;
    // The comparison covers the type as well as the figure: a place's cash must be the text "-15",
    // and the int -15 would not be equal to it.
    engine::PrefsStore::Value expected;
};

class EveryWrite : public ::testing::TestWithParam<WriteCase> {};

// Runs one writing method on a new store and expects exactly one flush, so a value is not lost if
// the game stops right after the call. Hotel is 2 because the level and progress keys end in the
// current hotel's number.
TEST_P(EveryWrite, GoesStraightToTheStoreAndFlushesIt) {
    const WriteCase& c = GetParam();
    engine::MemoryPrefsStore store;
    GameModel model(store);
    model.Hotel = 2;
    c.write(model);
    EXPECT_EQ(store.SaveCount(), 1);
    EXPECT_FALSE(store.HasUnsavedChanges());
    const auto entries = store.SavedEntries();
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == c.key; });
    ASSERT_NE(found, entries.end()) << c.key;
    EXPECT_EQ(found->second, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, EveryWrite,
    ::testing::Values(
        WriteCase{"Lvl", [](GameModel& m) { m.SaveLvl(3); }, "HotelLvl2", 3},
        WriteCase{"Progress", [](GameModel& m) { m.SaveProgress(40); }, "HotelProgress2", 40},
        WriteCase{"IsPurchased", [](GameModel& m) { m.SavePlaceIsPurchased("Hotel2WC0"); },
                  "IsPurchasedHotel2WC0", 1},
        WriteCase{"PlaceLvl", [](GameModel& m) { m.SavePlaceLvl("Hotel2Room1", 2); }, "LvlHotel2Room1", 2},
        WriteCase{"PlaceCash", [](GameModel& m) { m.SavePlaceCash("Hotel2Room1", -15); }, "CashHotel2Room1",
                  std::string("-15")},
        WriteCase{"IsUsed", [](GameModel& m) { m.SavePlaceIsUsed("Hotel2Room1", true); }, "IsUsedHotel2Room1",
                  1},
        WriteCase{"VisualIndex", [](GameModel& m) { m.SavePlaceVisualIndex("Hotel2Room1", 2); },
                  "VisualIndexHotel2Room1", 2},
        WriteCase{"VisitsCount", [](GameModel& m) { m.SaveVisitsCount("Hotel2WC0WC0", 4); },
                  "VisitsCountHotel2WC0WC0", 4},
        WriteCase{"WatchAdsTimes", [](GameModel& m) { m.SaveWatchAdsTimes(); }, "watch_ads_times", 1},
        WriteCase{"LoginDay", [](GameModel& m) { m.SaveLoginDay(); }, "login_days", 2},
        WriteCase{"ResetLoginDays", [](GameModel& m) { m.ResetLoginDays(); }, "login_days", 1},
        WriteCase{"Model", [](GameModel& m) { m.Save(); }, "model",
                  std::string(R"({"Player":0,"Cash":0,"Hotel":2,"IsNoAds":false,"InventoryTypes":[],)"
                              R"("JoystickVisibility":false,"Sound":true,"Music":true})")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemovingTheRecord, DeletesTheKeyAndFlushes) {
    engine::MemoryPrefsStore store;
    GameModel model(store);
    model.Save();
    model.Remove();
    EXPECT_FALSE(store.HasKey("model"));
    EXPECT_FALSE(store.HasUnsavedChanges());
}

class AnUnreadableRecord : public ::testing::TestWithParam<const char*> {};

// Text that is no complete JSON object, whether cut short, an array, a string or brackets nested
// very deep, costs the whole record. The old text must be under its second key before the new game
// is written over it, and the second load proves that the repair happens once.
TEST_P(AnUnreadableRecord, IsKeptAsideBeforeANewGameReplacesIt) {
    const std::string text = GetParam();
    engine::MemoryPrefsStore store(
        std::vector<std::pair<std::string, engine::PrefsStore::Value>>{{"model", text}});
    engine::LogSink::Instance().Clear();

    const auto model = GameModel::Load(store, NewGameConfig());

    EXPECT_EQ(model->Cash, 50);
    EXPECT_EQ(model->Hotel, 1);
    EXPECT_EQ(store.GetString("model.unreadable"), text);
    EXPECT_FALSE(store.HasUnsavedChanges());  // kept durably before anything can overwrite "model"
    EXPECT_TRUE(HasLogLine(engine::LogLevel::Exception, ""));
    EXPECT_TRUE(HasLogLine(engine::LogLevel::Error, "model.unreadable"));

    // The new game is saved at once, so the next start reads it and leaves the kept text alone.
    EXPECT_EQ(store.GetString("model"), model->ToJsonText());
    engine::LogSink::Instance().Clear();
    const auto again = GameModel::Load(store, NewGameConfig());
    EXPECT_TRUE(engine::LogSink::Instance().Lines().empty());
    EXPECT_EQ(again->ToJsonText(), model->ToJsonText());
    EXPECT_EQ(store.GetString("model.unreadable"), text);
}

// The test parameters are bare pointers, so this text needs static lifetime. 100000 open brackets
// could exhaust the stack of a parser that recursed on each one without a limit.
const std::string kDeeplyNested(100000, '[');

INSTANTIATE_TEST_SUITE_P(Texts, AnUnreadableRecord,
                         ::testing::Values(R"({"Player":0,"Cash":12)", "[1,2]", "\"text\"",
                                           kDeeplyNested.c_str()),
                         [](const auto& info) { return "Text" + std::to_string(info.index); });

TEST(ARecordStoredAsANumber, IsKeptAsideAndThePlayerIsToldANewGameStarted) {
    engine::MemoryPrefsStore store(
        std::vector<std::pair<std::string, engine::PrefsStore::Value>>{{"model", 7}});
    engine::LogSink::Instance().Clear();
    const auto model = GameModel::Load(store, NewGameConfig());
    EXPECT_EQ(model->Cash, 50);
    // The kept copy is text whatever the stored type was, so the int 7 comes back as "7".
    EXPECT_EQ(store.GetString("model.unreadable"), "7");
    EXPECT_EQ(store.GetString("model"), model->ToJsonText());
    EXPECT_TRUE(HasLogLine(engine::LogLevel::Error, "model.unreadable"));
    EXPECT_EQ(store.TakePlayerNotices().size(), 1u);
}

struct BadMemberCase {
    const char* name;
    std::string text;
    const char* member;  // the one named in the warning
    std::function<void(const GameModel&)> expect;
};

class ABadMember : public ::testing::TestWithParam<BadMemberCase> {};

// A member of the wrong type or out of range takes its new-game value; the others are kept, the
// original record is kept aside, and the player is told what was reset.
TEST_P(ABadMember, CostsOnlyItselfAndThePlayerIsToldWhatWasReset) {
    const BadMemberCase& c = GetParam();
    engine::MemoryPrefsStore store(
        std::vector<std::pair<std::string, engine::PrefsStore::Value>>{{"model", c.text}});
    engine::LogSink::Instance().Clear();
    GameConfig config = NewGameConfig();
    // Players 0 and 3 must exist here, because a character outside PlayersMap is itself out of
    // range: Player 3 would be reset along with the bad member, and the check that it is kept
    // would fail.
    config.PlayersMap[0] = PlayerConfig{};
    config.PlayersMap[3] = PlayerConfig{};
    const auto model = GameModel::Load(store, config);

    EXPECT_EQ(model->Player, 3) << "the character is kept";
    EXPECT_TRUE(model->IsNoAds) << "the bought no-adverts flag is kept";
    c.expect(*model);
    EXPECT_TRUE(HasLogLine(engine::LogLevel::Warning, std::string("\"") + c.member + "\""));
    EXPECT_EQ(store.GetString("model.unreadable"), c.text);
    EXPECT_EQ(store.GetString("model"), model->ToJsonText()) << "the corrected record is saved at once";
    const std::vector<engine::LocalText> notices = store.TakePlayerNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].key, "save.member_reset");
    ASSERT_EQ(notices[0].arguments.size(), 1u) << "the notice names what was reset";

    engine::LogSink::Instance().Clear();
    GameModel::Load(store, config);
    EXPECT_TRUE(engine::LogSink::Instance().Lines().empty()) << "the next load reads a clean record";
    EXPECT_TRUE(store.TakePlayerNotices().empty());
}

// 50 is neither the stored figure in the rows that use this nor the constructed 0, so it can come
// only from the new-game config.
const auto kCashIsNew = [](const GameModel& m) { EXPECT_EQ(m.Cash, 50); };

// Cash fails in four ways: 1e30 is past 64 bits, "lots" is no number, 12.5 is not whole, and the
// bytes 0xff 0xfe are not valid UTF-8. In [1,9] the 9 is unknown and the valid 1 goes with it,
// since the member is reset as a whole. Sound stored as 1 would end up true either way; the
// warning is what shows that a number is not taken for a flag.
INSTANTIATE_TEST_SUITE_P(
    Records, ABadMember,
    ::testing::Values(
        BadMemberCase{"HugeCash", R"({"Player":3,"Cash":1e30,"Hotel":1,"IsNoAds":true})", "Cash", kCashIsNew},
        BadMemberCase{"CashAsText", R"({"Player":3,"Cash":"lots","Hotel":1,"IsNoAds":true})", "Cash",
                      kCashIsNew},
        BadMemberCase{"CashAsAFraction", R"({"Player":3,"Cash":12.5,"Hotel":1,"IsNoAds":true})", "Cash",
                      kCashIsNew},
        BadMemberCase{"CashNotText", "{\"Player\":3,\"Cash\":\"\xff\xfe\",\"Hotel\":1,\"IsNoAds\":true}",
                      "Cash", kCashIsNew},
        BadMemberCase{"UnknownGoods", R"({"Player":3,"Cash":80,"IsNoAds":true,"InventoryTypes":[1,9]})",
                      "InventoryTypes",
                      [](const GameModel& m) {
                          EXPECT_EQ(m.Cash, 80);
                          EXPECT_TRUE(m.InventoryTypes.empty());
                      }},
        BadMemberCase{"HotelZero", R"({"Player":3,"Cash":80,"Hotel":0,"IsNoAds":true})", "Hotel",
                      [](const GameModel& m) { EXPECT_EQ(m.Hotel, 1); }},
        BadMemberCase{"HotelNegative", R"({"Player":3,"Cash":80,"Hotel":-7,"IsNoAds":true})", "Hotel",
                      [](const GameModel& m) { EXPECT_EQ(m.Hotel, 1); }},
        BadMemberCase{"FlagAsNumber", R"({"Player":3,"Cash":80,"IsNoAds":true,"Sound":1})", "Sound",
                      [](const GameModel& m) { EXPECT_TRUE(m.Sound); }}),
    [](const ::testing::TestParamInfo<BadMemberCase>& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* key;
    int stored;
    // Wraps the loader so that methods with different arguments and results fit one table; the
    // rows turn a bool into 1 or 0.
    std::function<int(const GameModel&)> read;
    int expected;
};

class ASavedValueOutOfRange : public ::testing::TestWithParam<RangeCase> {};

// A hand-edited or damaged save must not put a level, a flag or a counter outside what the game
// can handle: it is read as the nearest value in range, with a warning naming the key and the value.
TEST_P(ASavedValueOutOfRange, IsReadIntoItsRangeWithAWarningNamingTheKeyAndTheValue) {
    const RangeCase& c = GetParam();
    engine::LogSink::Instance().Clear();
    engine::MemoryPrefsStore store;
    store.SetInt(c.key, c.stored);
    GameModel model(store);
    model.Hotel = 1;
    // Gives the clamps their upper bounds: the top level is 4, and level n asks for n times 10
    // progress. Without a stored level the hotel is at level 1, so a progress of 500 is read as
    // 10.
    model.SetLevelTable(4, [](int lvl) { return lvl * 10; });
    EXPECT_EQ(c.read(model), c.expected);
    EXPECT_TRUE(HasLogLine(engine::LogLevel::Warning,
                           std::string("\"") + c.key + "\" = " + std::to_string(c.stored)));
    engine::LogSink::Instance().Clear();
    // Reading again gives the same value but logs nothing, so a loader that is called often can't
    // flood the log. Two rows share the key HotelLvl1 and both expect a warning, so the memory of
    // having warned must not outlast one case's model and store.
    EXPECT_EQ(c.read(model), c.expected);
    EXPECT_TRUE(engine::LogSink::Instance().Lines().empty()) << "one warning per key";
}

// A place's level is limited by the count passed in: with 3 entries, 1000000000 becomes index 2
// and -1 becomes 0. Flags clamp to 0 or 1, so 7 reads as purchased and -2 as not used. The
// purchase row uses Room3, since Room0 of the current hotel counts as purchased without a key.
// Pending progress is capped at 40, which is the table's figure for level 4.
INSTANTIATE_TEST_SUITE_P(
    Keys, ASavedValueOutOfRange,
    ::testing::Values(
        RangeCase{"HotelLvl1", 1000000000, [](const GameModel& m) { return m.LoadLvl(); }, 4},
        RangeCase{"HotelLvl1", -1, [](const GameModel& m) { return m.LoadLvl(); }, 1},
        RangeCase{"HotelProgress1", -3, [](const GameModel& m) { return m.LoadProgress(); }, 0},
        RangeCase{"HotelProgress1", 500, [](const GameModel& m) { return m.LoadProgress(); }, 10},
        RangeCase{"IsPurchasedHotel1Room3", 7,
                  [](const GameModel& m) { return m.LoadPlaceIsPurchased("Hotel1Room3") ? 1 : 0; }, 1},
        RangeCase{"IsUsedHotel1Room3", -2,
                  [](const GameModel& m) { return m.LoadPlaceIsUsed("Hotel1Room3") ? 1 : 0; }, 0},
        RangeCase{"LvlHotel1Room3", 1000000000,
                  [](const GameModel& m) { return m.LoadPlaceLvl("Hotel1Room3", 3); }, 2},
        RangeCase{"LvlHotel1Room3", -1, [](const GameModel& m) { return m.LoadPlaceLvl("Hotel1Room3", 3); },
                  0},
        RangeCase{"VisualIndexHotel1Room3", -4,
                  [](const GameModel& m) { return m.LoadPlaceVisualIndex("Hotel1Room3"); }, 0},
        RangeCase{"VisitsCountHotel1WC0ItemToilet0", -9,
                  [](const GameModel& m) { return m.LoadVisitsCount("Hotel1WC0ItemToilet0"); }, 0},
        RangeCase{"login_days", 0, [](const GameModel& m) { return m.LoadLoginDays(); }, 1},
        RangeCase{"PendingProgress1", std::numeric_limits<int>::max(),
                  [](const GameModel& m) { return m.LoadPendingProgress(); }, 40},
        RangeCase{"watch_ads_times", -1, [](const GameModel& m) { return m.LoadWatchAdsTimes(); }, 0}),
    [](const ::testing::TestParamInfo<RangeCase>& info) {
        // Two rows may share a key, so the suffix keeps their test names apart.
        return std::string(info.param.key) + (info.param.stored < 0 ? "Negative" : "TooLarge");
    });

// A value of the wrong type is not clamped but ignored: the level falls back to 1 and the flag to
// false, and the warning for the level quotes the stored text.
TEST(ASavedValueOfTheWrongType, ReadsAsItsDefaultWithAWarningNamingTheKey) {
    engine::LogSink::Instance().Clear();
    engine::MemoryPrefsStore store;
    store.SetString("HotelLvl1", "three");
    store.SetString("IsPurchasedHotel1Room3", "yes");
    GameModel model(store);
    model.Hotel = 1;
    EXPECT_EQ(model.LoadLvl(), 1);
    EXPECT_FALSE(model.LoadPlaceIsPurchased("Hotel1Room3"));
    EXPECT_TRUE(HasLogLine(engine::LogLevel::Warning, "\"HotelLvl1\" = \"three\""));
    EXPECT_TRUE(HasLogLine(engine::LogLevel::Warning, "\"IsPurchasedHotel1Room3\""));
}

// Adding 1 to the largest int is undefined behaviour in C++, and a wrapped count would turn
// negative, so both counters must stay at the limit.
TEST(ACounterAtItsLimit, StaysThereInsteadOfWrapping) {
    engine::MemoryPrefsStore store;
    store.SetInt("login_days", std::numeric_limits<int>::max());
    store.SetInt("watch_ads_times", std::numeric_limits<int>::max());
    GameModel model(store);
    model.SaveLoginDay();
    model.SaveWatchAdsTimes();
    EXPECT_EQ(store.GetInt("login_days"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("watch_ads_times"), std::numeric_limits<int>::max());
}

// Tries both ends of the 64-bit range. kMax - 5 plus 10 stops at kMax and the 5 left over are
// lost, so spending 7 then gives kMax - 7. Spend may take the wallet below zero and stops only at
// the lowest value.
TEST(TheWallet, StopsAtItsLimitsWhenEarningAndSpending) {
    engine::MemoryPrefsStore store;
    GameModel model(store);
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    model.Cash = kMax - 5;
    model.Earn(10);
    EXPECT_EQ(model.Cash, kMax);
    model.Spend(7);
    EXPECT_EQ(model.Cash, kMax - 7);
    model.Cash = std::numeric_limits<std::int64_t>::min() + 2;
    model.Spend(10);
    EXPECT_EQ(model.Cash, std::numeric_limits<std::int64_t>::min());
}

// Cash of -5 is a whole number of the right type but below the range, so it becomes the nearest
// allowed value, 0, and not the new-game 50. Player 99 is neither of the two configured characters
// and becomes 0.
TEST(ASavedRecordOutOfRange, GetsAConfiguredCharacterAndNoDebt) {
    engine::LogSink::Instance().Clear();
    engine::MemoryPrefsStore store;
    store.SetString("model", R"({"Player":99,"Cash":-5,"Hotel":1})");
    GameConfig config = NewGameConfig();
    config.PlayersMap[0] = PlayerConfig{};
    config.PlayersMap[2] = PlayerConfig{};
    auto model = GameModel::Load(store, config);
    EXPECT_EQ(model->Player, 0);
    EXPECT_EQ(model->Cash, 0);
    EXPECT_TRUE(HasLogLine(engine::LogLevel::Warning, "\"Player\" = 99"));
    EXPECT_TRUE(HasLogLine(engine::LogLevel::Warning, "\"Cash\" = -5"));
}

// The whole text must be a number, so the leading 12 is not used. The bad text stays in the store,
// since reading it only warns.
TEST(APlacesCashThatIsNotANumber, ReadsAsZeroWithAWarning) {
    engine::MemoryPrefsStore store;
    store.SetString("CashHotel1Room0", "12abc");
    engine::LogSink::Instance().Clear();
    GameModel model(store);
    EXPECT_EQ(model.LoadPlaceCash("Hotel1Room0"), 0);
    EXPECT_TRUE(HasLogLine(engine::LogLevel::Warning, "CashHotel1Room0"));
    EXPECT_EQ(store.GetString("CashHotel1Room0"), "12abc");
}

}  // namespace
}  // namespace config
