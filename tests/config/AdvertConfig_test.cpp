/*
 * Checks the advert settings of the game configuration: the cash worked out from each hotel's
 * bonus, the values read when the JSON leaves a setting out, and the problems reported for bad
 * ones. The money test uses the helper's configuration as it is, while the validation part spoils
 * it field by field.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "config/ConfigReader.h"
#include "config/ConfigValidation.h"
#include "config/GameConfig.h"

namespace config {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

GameConfig WithHotelBonuses() {
    GameConfig config;
    config.DefaultCash = 50;
    config.DefaultHotel = 1;
    config.ToiletVisitsCountMax = 3;
    config.AllScenariosDurationHrs = 24;
    config.NoScenarioDurationMinutes = 30;
    config.SetHotels({{1, "", "SEASIDE", 250}, {2, "", "MOUNTAIN", 625}, {3, "", "CITY", 1250}});
    config.SetPlayerConfigs({PlayerConfig{}});
    config.Init();
    return config;
}

TEST(AdvertNumbersOfTheConfiguration, PayEachHotelsBonusAndScaleTheShopsCashTheSameWay) {
    const GameConfig config = WithHotelBonuses();
    EXPECT_EQ(config.RewardedBonusOf(2), 625);
    EXPECT_EQ(config.RewardedBonusOf(9), 250) << "a hotel not listed pays as the first one";
    EXPECT_EQ(config.ScaledAdvertCash(250, 1), 250);
    // 750 × 625 / 250 = 1875; for hotel 3 it is 750 × 1250 / 250 = 3750.
    EXPECT_EQ(config.ScaledAdvertCash(750, 2), 1875);
    EXPECT_EQ(config.ScaledAdvertCash(750, 3), 3750);
    // Five times the largest int does not fit an int, so the result must stop at the limit instead
    // of wrapping.
    EXPECT_EQ(config.ScaledAdvertCash(std::numeric_limits<int>::max(), 3), std::numeric_limits<int>::max());
}

TEST(AdvertNumbersOfTheConfiguration, ReadWithTheirDefaultsAndAreValidated) {
    // Of the interstitial and cooldown settings only InterstitialMinInterval is given, so the 180,
    // 2, 10 and 180 expected below are defaults.
    engine::Json json = engine::Json::parse(R"({
        "type": "GameConfig", "DefaultCash": 50, "DefaultHotel": 1, "ToiletVisitsCountMax": 3,
        "AllScenariosDurationHrs": 24, "NoScenarioDurationMinutes": 30, "InterstitialMinInterval": 60,
        "_playerConfigs": [{"Index": "Player0", "Sex": "Male", "LabelKey": "MAX", "Infos": [],
                            "UnlockConditionConfig": {"Type": "Free"}}],
        "_attributeConfigs": [], "_hotels": [{"SceneIndex": 1, "Label": "SEASIDE", "RewardedBonus": 300}],
        "_shopProductIAPConfigs": []})");
    const auto read = ReadGameConfig(json, "GameConfig.json");
    EXPECT_EQ(read->InterstitialFirstDelay, 180.f);
    EXPECT_EQ(read->InterstitialFirstLevel, 2);
    EXPECT_EQ(read->InterstitialMinInterval, 60.f);
    EXPECT_EQ(read->InterstitialQuietAfterEvent, 10.f);
    EXPECT_EQ(read->RewardedBonusCooldown, 180.f);
    EXPECT_EQ(read->RewardedBonusOf(1), 300);
    EXPECT_THAT(ValidateGameConfig(*read), IsEmpty());

    GameConfig config = WithHotelBonuses();
    config.InterstitialFirstDelay = -1.f;
    config.InterstitialFirstLevel = -2;
    // Infinity is not below 0, so a sign check alone would let it through; the rule has to ask for
    // a finite number as well.
    config.RewardedBonusCooldown = std::numeric_limits<float>::infinity();
    config.SetHotels({{1, "", "SEASIDE", 0}});
    config.Init();
    const auto problem = [](const std::string& path, const std::string& text) {
        return AllOf(Field(&ConfigProblem::Path, path), Field(&ConfigProblem::Text, HasSubstr(text)));
    };
    // ElementsAre fixes the order too, and a fifth problem would fail the test.
    EXPECT_THAT(ValidateGameConfig(config),
                ElementsAre(problem("/InterstitialFirstDelay", "0 or more"),
                            problem("/InterstitialFirstLevel", "must be at least 0"),
                            problem("/RewardedBonusCooldown", "0 or more"),
                            problem("/_hotels/0/RewardedBonus", "must be at least 1")));
}

}  // namespace
}  // namespace config
