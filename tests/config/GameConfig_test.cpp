/*
 * Checks that Init builds lookup maps from the arrays given to the setters, and that a new config
 * carries its default figures. The maps follow the arrays only when Init runs, so a test sets the
 * arrays, calls Init and then reads the maps. Where a key repeats, the entry later in the array is
 * the one kept.
 */
#include "config/GameConfig.h"

#include "config/ToiletConfig.h"

#include <gtest/gtest.h>

namespace config {
namespace {

TEST(GameConfigInitKeepsTheLaterEntryOfARepeatedKey, InEveryMap) {
    GameConfig config;
    config.SetHotels({{1, "a", "FIRST"}, {2, "b", "SECOND"}, {1, "c", "THIRD"}});
    config.SetAttributeConfigs(
        {{"CAP", AttributeType::Capacity, "", 3.f}, {"CAP2", AttributeType::Capacity, "", 5.f}});
    PlayerConfig first;
    first.Index = PlayerIndex::Player1;
    first.LabelKey = "FIRST";
    PlayerConfig second = first;
    second.LabelKey = "SECOND";
    // The repeat is nested here: WalkSpeed occurs twice in one player's own list, so InfoMap must
    // end with two entries and hold 3, not 1, for WalkSpeed.
    second.Infos = {
        {AttributeType::WalkSpeed, 1.f}, {AttributeType::Capacity, 2.f}, {AttributeType::WalkSpeed, 3.f}};
    config.SetPlayerConfigs({first, second});
    ShopProductIAPConfig product;
    product.ID = "no_ads";
    product.Title = "OLD";
    ShopProductIAPConfig replacement = product;
    replacement.Title = "NEW";
    config.SetShopProductIAPConfigs({product, replacement});

    config.Init();

    // Sizes are asserted before the lookups, since at() throws on a missing key. Hotels 1, 2, 1
    // give two entries.
    ASSERT_EQ(config.HotelConfigMap.size(), 2u);
    EXPECT_EQ(config.HotelConfigMap.at(1).Label, "THIRD");
    ASSERT_EQ(config.AttributesMap.size(), 1u);
    EXPECT_EQ(config.AttributesMap.at(AttributeType::Capacity).NominalValue, 5.f);
    ASSERT_EQ(config.PlayersMap.size(), 1u);
    const PlayerConfig& player = config.PlayersMap.at(1);
    EXPECT_EQ(player.LabelKey, "SECOND");
    ASSERT_EQ(player.InfoMap.size(), 2u);
    EXPECT_EQ(player.InfoMap.at(AttributeType::WalkSpeed).AddValue, 3.f);
    EXPECT_EQ(config.ShopProductIAPMap.at("no_ads").Title, "NEW");
}

TEST(GameConfigInitRunAgain, RefillsTheMapsFromTheCurrentArrays) {
    GameConfig config;
    config.SetHotels({{1, "", "OLD"}, {2, "", "GONE"}});
    config.Init();
    config.SetHotels({{1, "", "NEW"}});
    config.Init();
    // Size 1 shows that hotel 2 from the first run was dropped, not merely that hotel 1 was
    // overwritten.
    ASSERT_EQ(config.HotelConfigMap.size(), 1u);
    EXPECT_EQ(config.HotelConfigMap.at(1).Label, "NEW");
}

TEST(NewConfigRecords, HaveTheDocumentedDefaults) {
    const GameConfig config;
    EXPECT_EQ(config.CashPileRadius, 1.f);
    EXPECT_EQ(config.ReceptionItemRadius, 0.75f);
    EXPECT_EQ(config.ToiletItemRadius, 0.5f);
    EXPECT_EQ(config.ToiletPaperFlyTime, 0.3f);
    EXPECT_EQ(config.EntityRadius, 3.f);
    EXPECT_EQ(config.PlayerRotationSpeed, 10.f);
    EXPECT_EQ(config.CustomerWalkSpeed, 3.f);
    EXPECT_TRUE(config.HotelConfigMap.empty());
    EXPECT_EQ(ToiletConfig().StayDuration, 3.f);
}

}  // namespace
}  // namespace config
