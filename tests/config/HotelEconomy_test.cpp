/*
 * Checks that a hotel's prices and earnings grow by separate factors, each raised to the power of
 * its star count. The fixture writes small config files to a temporary folder, loads them through
 * an asset store and keeps the shared records. ScaleHotelEconomy then changes those same records
 * in place, so the results are read through the pointers already held. A record of another hotel
 * serves as the control.
 */
#include "config/HotelEconomy.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "config/AreaConfig.h"
#include "config/ConfigContentTypes.h"
#include "config/RoomConfig.h"
#include "engine/content/AssetStore.h"
#include "support/TempDir.h"

namespace config {
namespace {

class AHotelsEconomy : public ::testing::Test {
protected:
    AHotelsEconomy() {
        Write("configs/hotel2/room1.json",
              R"({"type": "RoomConfig", "Number": 1, "Area": 1, "PricePurchase": 80,
            "TargetPurchaseProgress": 0, "PurchaseProgressReward": 6, "UpdateProgressReward": 4, "StayDuration": 6,
            "Lvls": [{"PriceUpdate": 0, "TargetUpdateProgress": 0, "CleaningTime": 1.5, "EntranceFee": 20, "StayFee": 11},
                     {"PriceUpdate": 75, "TargetUpdateProgress": 6, "CleaningTime": 1.2, "EntranceFee": 28, "StayFee": 15}]})");
        Write("configs/hotel2/area2.json",
              R"({"type": "AreaConfig", "Number": 2, "TargetLvl": 2, "PricePurchase": 380, "Reward": 500})");
        Write("configs/hotel3/area2.json",
              R"({"type": "AreaConfig", "Number": 2, "TargetLvl": 2, "PricePurchase": 750, "Reward": 1000})");
        // The types are registered before the first load, because the files name theirs only as
        // text. Load takes a path without the resources folder and without the extension.
        RegisterConfigAssetTypes(_assets);
        _room = _assets.Load<RoomConfig>("configs/hotel2/room1");
        _area = _assets.Load<AreaConfig>("configs/hotel2/area2");
        _otherHotel = _assets.Load<AreaConfig>("configs/hotel3/area2");
    }

    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = std::filesystem::path(_content.Path()) / "resources" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Declared before the store, which is built from this folder's path. Members are destroyed in
    // reverse order, so the folder outlives the store.
    testsupport::TempDir _content{"hotel-economy"};
    engine::AssetStore _assets{std::filesystem::path(_content.Path())};
    std::shared_ptr<RoomConfig> _room;
    std::shared_ptr<AreaConfig> _area;
    std::shared_ptr<AreaConfig> _otherHotel;
};

TEST_F(AHotelsEconomy, ScalesPricesAndEarningsByTheirFactorPerStarFromTheFilesFigures) {
    // With 2 stars prices are multiplied by 2.0 × 2.0 = 4, so 80 becomes 320, and earnings by 1.5
    // × 1.5 = 2.25, so 20 becomes 45.
    ScaleHotelEconomy(_assets, 2, 2, 2.0, 1.5);
    EXPECT_EQ(_room->PricePurchase, 320);
    EXPECT_EQ(_room->Lvls[1].PriceUpdate, 300);
    EXPECT_EQ(_room->Lvls[0].EntranceFee, 45);
    EXPECT_EQ(_room->Lvls[1].StayFee, 34);  // 15 × 2.25, rounded
    EXPECT_EQ(_area->PricePurchase, 1520);
    EXPECT_EQ(_area->Reward, 1125);
    EXPECT_EQ(_room->PurchaseProgressReward, 6) << "progress points are not money";
    EXPECT_EQ(_otherHotel->PricePurchase, 750) << "only the hotel's own records";

    // Entered again, or with another star count: from the file's figures each time, not compounded.
    ScaleHotelEconomy(_assets, 2, 1, 2.0, 1.5);
    EXPECT_EQ(_room->PricePurchase, 160);
    EXPECT_EQ(_area->Reward, 750);
    ScaleHotelEconomy(_assets, 2, 0, 2.0, 1.5);
    EXPECT_EQ(_room->PricePurchase, 80);
    EXPECT_EQ(_room->Lvls[1].EntranceFee, 28);
    EXPECT_EQ(_area->Reward, 500);
}

TEST(ScaledCash, RoundsAndStaysWithinAnInt) {
    EXPECT_EQ(ScaledCash(15, 2.25), 34);
    EXPECT_EQ(ScaledCash(0, 32.0), 0);
    // The product is about 34 billion and does not fit in an int, so the result stops at INT_MAX.
    // Converting such a double directly would be undefined behaviour.
    EXPECT_EQ(ScaledCash(INT_MAX / 2, 32.0), INT_MAX);
}

}  // namespace
}  // namespace config
