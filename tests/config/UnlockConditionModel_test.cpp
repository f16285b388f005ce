#include "config/UnlockConditionModel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/prefs/MemoryPrefsStore.h"

namespace config {
namespace {

const std::string kBlue = "<color=#00A8FFFF>";
const std::string kGreen = "<color=#00FF00FF>";
const std::string kRed = "<color=#FF0000FF>";
const std::string kEnd = "</color>";

class UnlockConditions : public ::testing::Test {
protected:
    UnlockConditions() : model(store) {
        config.SetHotels({{1, "", "SEASIDE"}, {2, "", "MOUNTAIN"}});
        config.Init();
        model.Hotel = 1;
    }

    UnlockConditionModel Evaluate(int character, const UnlockConditionConfig& condition) {
        return UnlockConditionModel(character, condition, config, model);
    }

    engine::MemoryPrefsStore store;
    GameConfig config;
    GameModel model;
};

TEST_F(UnlockConditions, AFreeCharacterIsUnlockedWithoutAMessage) {
    const auto unlock = Evaluate(0, FreeConditionConfig());
    EXPECT_TRUE(unlock.IsUnlocked());
    EXPECT_EQ(unlock.Message(), "");
}

TEST_F(UnlockConditions, ALoginConditionShowsTargetStraightAndDaysLeft) {
    const auto unlock = Evaluate(3, GameLoginConditionConfig(3));
    EXPECT_FALSE(unlock.IsUnlocked());
    EXPECT_EQ(unlock.Message(), "LOGIN TO THE GAME " + kBlue + "3" + kEnd + " DAYS " + kRed + "STRAIGHT" +
                                    kEnd + "\n" + kGreen + "2" + kEnd + " DAYS LEFT");
    EXPECT_EQ(store.GetInt("target_login_days3"), 3);

    model.SaveLoginDay();
    model.SaveLoginDay();
    EXPECT_TRUE(Evaluate(3, GameLoginConditionConfig(3)).IsUnlocked());
}

TEST_F(UnlockConditions, AnAdvertConditionShowsTheLeftLineOnceSomethingWasWatched) {
    const auto none = Evaluate(4, WatchAdsConditionConfig(5));
    EXPECT_FALSE(none.IsUnlocked());
    EXPECT_EQ(none.Message(), "WATCH ADS " + kBlue + "5" + kEnd + " TIMES");

    model.SaveWatchAdsTimes();
    model.SaveWatchAdsTimes();
    const auto two = Evaluate(4, WatchAdsConditionConfig(5));
    EXPECT_FALSE(two.IsUnlocked());
    EXPECT_EQ(two.Message(), "WATCH ADS " + kBlue + "5" + kEnd + " TIMES\n" + kGreen + "3" + kEnd + " LEFT");

    for (int i = 0; i < 3; ++i) model.SaveWatchAdsTimes();
    EXPECT_TRUE(Evaluate(4, WatchAdsConditionConfig(5)).IsUnlocked());
}

TEST_F(UnlockConditions, AStoredTargetIsNotMovedByALaterConfiguration) {
    Evaluate(3, GameLoginConditionConfig(3));
    const auto later = Evaluate(3, GameLoginConditionConfig(7));
    EXPECT_NE(later.Message().find(kBlue + "3" + kEnd), std::string::npos) << later.Message();
    EXPECT_EQ(store.GetInt("target_login_days3"), 3);

    Evaluate(4, WatchAdsConditionConfig(5));
    EXPECT_EQ(Evaluate(4, WatchAdsConditionConfig(1)).Message(),
              "WATCH ADS " + kBlue + "5" + kEnd + " TIMES");
}

TEST_F(UnlockConditions, AHotelConditionUnlocksWithTheElevatorThatOpensTheHotel) {
    const auto locked = Evaluate(2, HotelPurchaseConditionConfig(2));
    EXPECT_FALSE(locked.IsUnlocked());
    EXPECT_EQ(locked.Message(), "OPEN " + kGreen + "MOUNTAIN" + kEnd + " HOTEL");

    model.SavePlaceIsPurchased("Hotel1Elevator2");
    EXPECT_TRUE(Evaluate(2, HotelPurchaseConditionConfig(2)).IsUnlocked());
}

TEST_F(UnlockConditions, AHotelConditionForAnUnlistedHotelIsAnOutOfRangeError) {
    EXPECT_THROW(Evaluate(2, HotelPurchaseConditionConfig(5)), std::out_of_range);
}

}  // namespace
}  // namespace config
