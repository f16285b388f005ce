/*
 * Checks the step from JSON to typed config records and the errors raised when it fails. Two
 * helpers hold small valid assets; the good cases read them as they are or with one change, and a
 * table of broken cases changes one place each and expects a ContentError. Such an error carries
 * the file, a JSON pointer to the place and the problem, so the tests check these parts
 * separately. The last test covers files that are absent or cut short.
 */
#include "config/ConfigReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "config/RoomConfig.h"
#include "config/ToiletConfig.h"
#include "engine/content/ContentError.h"

namespace config {
namespace {

using engine::Json;

// Valid as it stands, which the broken cases rely on: the error they get then comes from their own
// change. It is parsed anew on each call, so a test may alter its copy.
Json MinimalGameConfig() {
    return Json::parse(R"({
        "type": "GameConfig", "DefaultCash": 50, "DefaultHotel": 1, "ToiletVisitsCountMax": 3,
        "AllScenariosDurationHrs": 24, "NoScenarioDurationMinutes": 30,
        "_playerConfigs": [{"Index": "Player0", "Sex": "Male", "LabelKey": "MAX", "Infos": [],
                            "UnlockConditionConfig": {"Type": "Free"}}],
        "_attributeConfigs": [{"LabelKey": "SPEED", "Type": "WalkSpeed", "NominalValue": 4}],
        "_hotels": [{"SceneIndex": 1, "Label": "SEASIDE"}],
        "_shopProductIAPConfigs": []})");
}

Json MinimalRoom() {
    return Json::parse(R"({
        "type": "RoomConfig", "Number": 0, "Area": 1, "PricePurchase": 10, "TargetPurchaseProgress": 0,
        "PurchaseProgressReward": 5, "UpdateProgressReward": 3, "StayDuration": 6,
        "Lvls": [{"PriceUpdate": 0, "TargetUpdateProgress": 0, "CleaningTime": 2.5, "EntranceFee": 5, "StayFee": 3}]})");
}

TEST(AGameConfigAsset, ReadsWithDefaultsAndBuiltMaps) {
    Json json = MinimalGameConfig();
    // An enum may be given by number as well as by name: 2 is GameLogin, and that kind of
    // condition is what makes DaysCount a known field.
    json["_playerConfigs"][0]["UnlockConditionConfig"] = Json::parse(R"({"Type": 2, "DaysCount": 3})");
    const auto config = ReadGameConfig(json, "GameConfig.json");
    EXPECT_EQ(config->DefaultCash, 50);
    EXPECT_EQ(config->CashPileRadius, 1.f);  // left out: the record's default
    EXPECT_EQ(config->AttributesMap.at(AttributeType::WalkSpeed).NominalValue, 4.f);
    EXPECT_EQ(config->HotelConfigMap.at(1).Label, "SEASIDE");
    const auto& condition = config->PlayersMap.at(0).UnlockConditionConfig;
    // ASSERT stops here on a wrong kind; the cast to a reference below would otherwise throw
    // bad_cast.
    ASSERT_EQ(condition->Type(), UnlockConditionType::GameLogin);
    EXPECT_EQ(dynamic_cast<const GameLoginConditionConfig&>(*condition).DaysCount, 3);
}

TEST(ARoomConfigAsset, ReadsEveryField) {
    const auto room = ReadConfigAssetAs<RoomConfig>(MinimalRoom(), "configs/room.json");
    EXPECT_EQ(room->Area, 1);
    EXPECT_EQ(room->StayDuration, 6.f);
    ASSERT_EQ(room->Lvls.size(), 1u);
    EXPECT_EQ(room->Lvls[0].CleaningTime, 2.5f);
    EXPECT_EQ(room->Lvls[0].StayFee, 3);
}

TEST(AToiletConfigAsset, WithoutStayDurationStaysThreeSeconds) {
    const auto toilet = ReadConfigAssetAs<ToiletConfig>(
        Json::parse(R"({"type": "ToiletConfig", "Number": 0, "Area": 1, "PricePurchase": 80,
                        "TargetPurchaseProgress": 10, "PurchaseProgressReward": 5, "StayFee": 2})"),
        "configs/toilet.json");
    EXPECT_EQ(toilet->StayDuration, 3.f);
}

// The expected path is kept apart from the pointer because the error can lie elsewhere than the
// change: setting Type to WatchAds makes the absent WatchAdsTimes the problem.
struct BrokenCase {
    const char* name;
    bool gameConfig;            // else a RoomConfig
    const char* pointer;        // where to change the valid asset
    std::optional<Json> value;  // the new value; none removes the member
    const char* expectedPath;
    const char* expectedProblem;  // a part of the problem text
};

class ABrokenConfigAsset : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ABrokenConfigAsset, IsAContentErrorNamingFileAndPath) {
    const BrokenCase& c = GetParam();
    Json json = c.gameConfig ? MinimalGameConfig() : MinimalRoom();
    const Json::json_pointer pointer(c.pointer);
    if (c.value) {
        // Assigning through a pointer adds the member when the object lacks it, which is how the
        // misspelt fields get in beside the correct ones.
        json[pointer] = *c.value;
    } else {
        // A member can be erased only through the object that holds it, so /StayDuration is split
        // into the root and the key StayDuration.
        json[pointer.parent_pointer()].erase(pointer.back());
    }
    try {
        ReadConfigAsset(json, "resources/broken.json");
        // Reached only if reading succeeds; an exception of another type leaves the test body and
        // fails it too.
        FAIL() << "no error";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), "resources/broken.json");
        EXPECT_EQ(error.Path(), c.expectedPath);
        EXPECT_NE(error.Problem().find(c.expectedProblem), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(std::string("resources/broken.json: ") + c.expectedPath),
                  std::string::npos);
    }
}

// Strings and fractions are not converted to integers, even where "0" would fit. 4294967296 is
// 2^32, which cut down to 32 bits would become a plausible 0. The ~1 in the last case is JSON
// Pointer's escape for a slash: the path keeps it, while the problem text shows the real name a/b.
INSTANTIATE_TEST_SUITE_P(
    Cases, ABrokenConfigAsset,
    ::testing::Values(
        BrokenCase{"MissingField", false, "/StayDuration", std::nullopt, "/StayDuration",
                   "required field is missing"},
        BrokenCase{"MissingType", false, "/type", std::nullopt, "/type", "required field is missing"},
        BrokenCase{"UnknownType", false, "/type", "RoomConfg", "/type", "unknown config type \"RoomConfg\""},
        BrokenCase{"StringForInt", false, "/Number", "0", "/Number", "expected an integer, found a string"},
        BrokenCase{"FractionForInt", false, "/PricePurchase", 1.5, "/PricePurchase", "expected an integer"},
        BrokenCase{"IntOutOfRange", false, "/PricePurchase", 4294967296LL, "/PricePurchase", "out of range"},
        BrokenCase{"MisspeltNestedField", false, "/Lvls/0/CleanTime", 2, "/Lvls/0/CleanTime",
                   "unknown field \"CleanTime\""},
        BrokenCase{"ObjectForArray", false, "/Lvls", Json::object(), "/Lvls",
                   "expected an array, found an object"},
        BrokenCase{"UnknownEnumName", true, "/_playerConfigs/0/Index", "Player9", "/_playerConfigs/0/Index",
                   "unknown PlayerIndex \"Player9\""},
        BrokenCase{"UnknownEnumNumber", true, "/_attributeConfigs/0/Type", 7, "/_attributeConfigs/0/Type",
                   "unknown AttributeType value 7"},
        BrokenCase{"ConditionOfTheWrongKind", true, "/_playerConfigs/0/UnlockConditionConfig/DaysCount", 3,
                   "/_playerConfigs/0/UnlockConditionConfig/DaysCount", "unknown field"},
        BrokenCase{"ConditionWithoutItsField", true, "/_playerConfigs/0/UnlockConditionConfig/Type",
                   "WatchAds", "/_playerConfigs/0/UnlockConditionConfig/WatchAdsTimes",
                   "required field is missing"},
        BrokenCase{"MissingArray", true, "/_hotels", std::nullopt, "/_hotels", "required field is missing"},
        BrokenCase{"MisspeltTopField", true, "/DefaultCsh", 5, "/DefaultCsh", "unknown field"},
        BrokenCase{"SlashInAFieldName", true, "/a~1b", 5, "/a~1b", "unknown field \"a/b\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The asset is valid in itself and only the type asked for differs, so the error points at the
// type member and not at some field the two records do not share.
TEST(ReadingAnAssetAsAnotherType, IsAContentErrorAtType) {
    try {
        ReadConfigAssetAs<ToiletConfig>(MinimalRoom(), "configs/room.json");
        FAIL() << "no error";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.Path(), "/type");
        EXPECT_EQ(error.Problem(), "expected a ToiletConfig, found a RoomConfig");
    }
}

TEST(ReadingAJsonFile, ThatIsMissingOrNotJsonIsAContentError) {
    const auto directory = std::filesystem::temp_directory_path() / "hotel_config_reader_test";
    // Accepts a directory left by an earlier run, and the stream below replaces an old file.
    std::filesystem::create_directories(directory);
    const auto broken = directory / "broken.json";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(broken) << "{\"type\": ";
    EXPECT_THROW(ReadJsonFile(directory / "absent.json"), engine::ContentError);
    try {
        ReadJsonFile(broken);
        FAIL() << "no error";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), broken.string());
        EXPECT_NE(error.Problem().find("not valid JSON"), std::string::npos);
    }
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace config
