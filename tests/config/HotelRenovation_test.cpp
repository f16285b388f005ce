/*
 * Checks how a finished hotel is started over in return for a star, working only on keys in a
 * preferences store. A hotel counts as finished once its elevator is bought or its saved finished
 * flag is set. RenovateHotel then deletes that hotel's place, level and progress keys and adds one
 * star. Place keys are recognised by their text, so the matching rule has a table of its own.
 */
#include "config/HotelRenovation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/MemoryPrefsStore.h"

namespace config {
namespace {

constexpr int kMaxStars = 5;

struct PlaceKeyCase {
    const char* key;
    int hotel;
    bool belongs;
};

class APlaceKey : public ::testing::TestWithParam<PlaceKeyCase> {};

TEST_P(APlaceKey, BelongsToTheHotelWhoseIdItCarries) {
    EXPECT_EQ(IsPlaceKeyOf(GetParam().key, GetParam().hotel), GetParam().belongs) << GetParam().key;
}

// A place key needs something in front of its Hotel part, so Hotel1Room0 alone does not match, and
// the number must match whole, so Hotel12 is not hotel 1. HotelLvl1 and HotelStars1 concern hotel
// 1 but are not place keys: a renovation has to remove the first separately, and must raise the
// second instead of deleting it.
INSTANTIATE_TEST_SUITE_P(
    Keys, APlaceKey,
    ::testing::Values(PlaceKeyCase{"IsPurchasedHotel2Room3", 2, true},
                      PlaceKeyCase{"LvlHotel1Reception0", 1, true},
                      PlaceKeyCase{"PricePurchaseHotel1Elevator2", 1, true},
                      PlaceKeyCase{"CashHotel3WC1", 3, true},
                      PlaceKeyCase{"IsPurchasedHotel12Room3", 1, false},
                      PlaceKeyCase{"IsPurchasedHotel2Room3", 1, false}, PlaceKeyCase{"HotelLvl1", 1, false},
                      PlaceKeyCase{"HotelStars1", 1, false}, PlaceKeyCase{"Hotel1Room0", 1, false},
                      PlaceKeyCase{"model", 1, false}, PlaceKeyCase{"guide_done", 1, false}));

// Hotel 1 finished (its elevator bought) with places, level and progress; hotel 2 begun.
void SeedTwoHotels(engine::PrefsStore& store) {
    store.SetString("model", R"({"Cash":900,"Hotel":1})");
    for (const char* key : {"IsPurchasedHotel1Room1", "IsPurchasedHotel1Area2", "IsPurchasedHotel1Elevator2",
                            "IsPurchasedHotel1Cleaner0", "IsPurchasedHotel2Room1"})
        store.SetInt(key, 1);
    store.SetInt("LvlHotel1Room0", 2);
    store.SetString("CashHotel1Room1", "40");
    store.SetInt("PricePurchaseHotel1Room2", 30);
    store.SetInt("HotelLvl1", 4);
    store.SetInt("HotelProgress1", 3);
    store.SetInt("PendingProgress1", 2);
    store.SetInt("HotelLvl2", 2);
    store.SetInt("guide_done", 1);
    store.SetInt("watch_ads_times", 4);
    store.Save();
}

TEST(RenovatingAHotel, StartsItsPlacesLevelAndProgressOverWithAStarMoreAndLeavesTheRestAlone) {
    engine::MemoryPrefsStore store;
    SeedTwoHotels(store);
    ASSERT_TRUE(CanRenovate(store, 1, kMaxStars));
    ASSERT_TRUE(RenovateHotel(store, 1, kMaxStars));

    for (const char* gone : {"IsPurchasedHotel1Room1", "IsPurchasedHotel1Area2", "IsPurchasedHotel1Elevator2",
                             "IsPurchasedHotel1Cleaner0", "LvlHotel1Room0", "CashHotel1Room1",
                             "PricePurchaseHotel1Room2", "HotelLvl1", "HotelProgress1", "PendingProgress1"})
        EXPECT_FALSE(store.HasKey(gone)) << gone;
    EXPECT_EQ(LoadHotelStars(store, 1, kMaxStars), 1);
    // The elevator key is gone, so the hotel is unfinished again and the next star needs the
    // elevator to be bought once more.
    EXPECT_FALSE(IsHotelFinished(store, 1));
    EXPECT_EQ(store.GetString("model"), R"({"Cash":900,"Hotel":1})") << "the wallet is the player's";
    EXPECT_EQ(store.GetInt("IsPurchasedHotel2Room1"), 1);
    EXPECT_EQ(store.GetInt("HotelLvl2"), 2);
    EXPECT_EQ(store.GetInt("guide_done"), 1);
    EXPECT_EQ(store.GetInt("watch_ads_times"), 4);
}

TEST(RenovatingAHotel, IsRefusedUnfinishedOrAtTheLastStarAndChangesNothing) {
    engine::MemoryPrefsStore store;
    SeedTwoHotels(store);
    // Two snapshots cover the two refusals: atMax checks the second, while the last comparison,
    // made after the star key is removed, would also reveal a change left by the first.
    const auto before = store.Entries();
    EXPECT_FALSE(RenovateHotel(store, 2, kMaxStars)) << "hotel 2 is not finished";
    store.SetInt("HotelStars1", kMaxStars);
    const auto atMax = store.Entries();
    EXPECT_FALSE(RenovateHotel(store, 1, kMaxStars));
    EXPECT_EQ(store.Entries(), atMax);
    store.DeleteKey("HotelStars1");
    EXPECT_EQ(store.Entries(), before);
}

// Hotel 3 has no elevator key here, and level 6 alone does not finish it; the flag does. The flag
// must be deleted with the rest, or the renovated hotel would count as finished at once and could
// take star after star.
TEST(RenovatingAHotel, CountsTheLastHotelFinishedByItsSavedFlag) {
    engine::MemoryPrefsStore store;
    store.SetInt("HotelLvl3", 6);
    EXPECT_FALSE(CanRenovate(store, 3, kMaxStars));
    store.SetInt("HotelFinished3", 1);
    ASSERT_TRUE(RenovateHotel(store, 3, kMaxStars));
    EXPECT_FALSE(store.HasKey("HotelFinished3"));
    EXPECT_FALSE(store.HasKey("HotelLvl3"));
    EXPECT_EQ(store.GetInt("HotelStars3"), 1);
}

TEST(RenovatingAHotel, ClearsTheRequestInTheSameCommit) {
    engine::MemoryPrefsStore store;
    SeedTwoHotels(store);
    SavePendingRenovation(store, 1);
    EXPECT_EQ(LoadPendingRenovation(store), 1);
    ASSERT_TRUE(RenovateHotel(store, 1, kMaxStars));
    // 0 means that no renovation is pending. A request left behind would still name hotel 1 after
    // its renovation.
    EXPECT_EQ(LoadPendingRenovation(store), 0);
}

}  // namespace
}  // namespace config
