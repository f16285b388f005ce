/*
 * Checks the rules a config must meet after it has been read: minimum values, unique keys,
 * references to listed hotels and non-empty level arrays. Validation returns a list of problems
 * instead of throwing, so one test can break several rules and compare path, text and order at
 * once. The last test runs the reader and the validator over the content in HOTEL_CONTENT_DIR, so
 * a bad asset there fails here.
 */
#include "config/ConfigValidation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "config/ConfigReader.h"
#include "config/SodaConfig.h"

namespace config {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

GameConfig ValidGameConfig() {
    GameConfig config;
    config.DefaultCash = 50;
    config.DefaultHotel = 1;
    config.ToiletVisitsCountMax = 3;
    config.AllScenariosDurationHrs = 24;
    config.NoScenarioDurationMinutes = 30;
    config.SetHotels({{1, "", "SEASIDE"}, {2, "", "MOUNTAIN"}});
    PlayerConfig player;
    player.Infos = {{AttributeType::Capacity, 1.f}};
    config.SetPlayerConfigs({player});
    config.Init();
    return config;
}

// The path must match exactly, the text only in part. AllOf needs no using line: its arguments are
// gmock types, so the compiler finds it in their namespace.
auto Problem(const std::string& path, const std::string& text) {
    return AllOf(Field(&ConfigProblem::Path, path), Field(&ConfigProblem::Text, HasSubstr(text)));
}

TEST(AValidGameConfig, HasNoProblems) {
    EXPECT_THAT(ValidateGameConfig(ValidGameConfig()), IsEmpty());
}

TEST(ValidatingAGameConfig, ReportsValuesBelowTheirMinimum) {
    GameConfig config = ValidGameConfig();
    config.DefaultCash = -1;
    config.ToiletVisitsCountMax = 0;
    EXPECT_THAT(ValidateGameConfig(config),
                ElementsAre(Problem("/DefaultCash", "must be at least 0, is -1"),
                            Problem("/ToiletVisitsCountMax", "must be at least 1")));
}

TEST(ValidatingAGameConfig, ReportsKeysTheMapsWouldDrop) {
    GameConfig config = ValidGameConfig();
    // A map keyed by SceneIndex holds a single hotel for 1, so the repeat can be seen only in the
    // list. The problem sits at the later entry, /_hotels/2, and names the earlier one.
    config.SetHotels({{1, "", "A"}, {2, "", "B"}, {1, "", "C"}});
    PlayerConfig player;
    player.Infos = {{AttributeType::WalkSpeed, 1.f}, {AttributeType::WalkSpeed, 2.f}};
    // The same player twice gives three problems: its attribute repeats inside each copy, and the
    // second copy repeats the index.
    config.SetPlayerConfigs({player, player});
    ShopProductIAPConfig product;
    product.ID = "no_ads";
    config.SetShopProductIAPConfigs({product, product});
    EXPECT_THAT(ValidateGameConfig(config),
                ElementsAre(Problem("/_hotels/2/SceneIndex", "SceneIndex 1 repeats /_hotels/0"),
                            Problem("/_playerConfigs/0/Infos/1/Type", "WalkSpeed repeats"),
                            Problem("/_playerConfigs/1/Index", "Player0 repeats /_playerConfigs/0"),
                            Problem("/_playerConfigs/1/Infos/1/Type", "WalkSpeed repeats"),
                            Problem("/_shopProductIAPConfigs/1/ID", "\"no_ads\" repeats")));
}

TEST(ValidatingAGameConfig, ReportsHotelsThatAreNotListed) {
    GameConfig config = ValidGameConfig();
    config.DefaultHotel = 3;
    PlayerConfig player;
    player.UnlockConditionConfig = std::make_shared<HotelPurchaseConditionConfig>(4);
    PlayerConfig login;
    // An index other than the first player's, so that no repeat joins the expected problems.
    login.Index = PlayerIndex::Player1;
    login.UnlockConditionConfig = std::make_shared<GameLoginConditionConfig>(0);
    config.SetPlayerConfigs({player, login});
    EXPECT_THAT(
        ValidateGameConfig(config),
        ElementsAre(Problem("/DefaultHotel", "no hotel in _hotels has SceneIndex 3"),
                    Problem("/_playerConfigs/0/UnlockConditionConfig/HotelIndex", "SceneIndex 4"),
                    Problem("/_playerConfigs/1/UnlockConditionConfig/DaysCount", "must be at least 1")));
}

TEST(ValidatingPlaceRecords, ReportsTheirMinimumsAndEmptyLevelArrays) {
    RoomConfig room;
    room.Number = -1;
    room.Area = 0;
    EXPECT_THAT(ValidateConfigAsset(room),
                ElementsAre(Problem("/Number", "at least 0"), Problem("/Area", "at least 1"),
                            Problem("/Lvls", "at least one entry")));
    // Left at its defaults, whose Number and TargetLvl are both below 1: an area has to be filled
    // in to be valid.
    AreaConfig area;
    EXPECT_THAT(ValidateConfigAsset(area),
                ElementsAre(Problem("/Number", "at least 1"), Problem("/TargetLvl", "at least 1")));
    LoaderConfig loader;
    loader.Area = 1;
    loader.TargetPurchaseProgress = -5;
    // One default level is enough to meet the rule of at least one entry, which leaves the
    // negative target as the only problem.
    loader.Lvls.resize(1);
    EXPECT_THAT(ValidateConfigAsset(loader), ElementsAre(Problem("/TargetPurchaseProgress", "at least 0")));
    // A record whose checker lives beside it, reached through its row.
    SodaConfig soda;
    soda.Area = 1;
    soda.SaleDuration = -1.0f;
    soda.Lvls.resize(2);
    // Only the second level is spoilt, so the index 1 in the expected path shows that levels are
    // checked one by one.
    soda.Lvls[1].Capacity = 0;
    EXPECT_THAT(ValidateConfigAsset(soda),
                ElementsAre(Problem("/SaleDuration", "seconds"), Problem("/Lvls/1/Capacity", "at least 1")));
}

TEST(TheShippedContent, ReadsAndValidatesCleanly) {
    const std::filesystem::path resources = std::filesystem::path(HOTEL_CONTENT_DIR) / "resources";
    const std::string gameConfigFile = (resources / "GameConfig.json").string();
    const auto gameConfig = ReadGameConfig(ReadJsonFile(gameConfigFile), gameConfigFile);
    EXPECT_THAT(ValidateGameConfig(*gameConfig), IsEmpty());
    EXPECT_EQ(gameConfig->DefaultHotel, 1);
    EXPECT_EQ(gameConfig->HotelConfigMap.size(), 3u);
    EXPECT_EQ(gameConfig->PlayersMap.size(), 5u);

    int assets = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / "configs")) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = entry.path().string();
        const auto asset = ReadConfigAsset(ReadJsonFile(entry.path()), file);
        for (const ConfigProblem& problem : ValidateConfigAsset(*asset)) {
            // ADD_FAILURE lets the loop go on, so one run lists the problems of every asset it
            // reads.
            ADD_FAILURE() << FormatConfigProblem(file, problem);
        }
        ++assets;
    }
    // Without this an empty directory would pass, as the loop would have checked nothing.
    EXPECT_GT(assets, 0);
}

}  // namespace
}  // namespace config
