/*
 * Evaluates free, login, advert and hotel conditions against a small configuration and an
 * in-memory store, and checks both the lock state and the English message. A test changes progress
 * through the model and then calls Evaluate again for a new result. Login and advert targets are
 * fixed at the first evaluation, so repeated calls for one character within a test are linked
 * through the store.
 */
#include "config/UnlockConditionModel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <filesystem>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/text/Localization.h"

namespace config {
namespace {

// The message carries its colours as inline tags, so the expected texts are put together from
// these pieces, and a changed colour fails a test just as changed wording does.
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
        texts.LoadFolder(std::filesystem::path(HOTEL_CONTENT_DIR) / "text");
    }

    // What the players panel shows, in English.
    std::string Shown(const UnlockConditionModel& unlock) const { return unlock.Message().In(texts); }

    UnlockConditionModel Evaluate(int character, const UnlockConditionConfig& condition) {
        return UnlockConditionModel(character, condition, config, model);
    }

    engine::MemoryPrefsStore store;
    GameConfig config;
    GameModel model;
    engine::Localization texts;
};

TEST_F(UnlockConditions, AFreeCharacterIsUnlockedWithoutAMessage) {
    const auto unlock = Evaluate(0, FreeConditionConfig());
    EXPECT_TRUE(unlock.IsUnlocked());
    EXPECT_EQ(Shown(unlock), "");
}

// Two days are left with nothing saved yet, so a new store already counts as the first of the 3
// days, and two more saved days unlock.
TEST_F(UnlockConditions, ALoginConditionShowsTargetStraightAndDaysLeft) {
    const auto unlock = Evaluate(3, GameLoginConditionConfig(3));
    EXPECT_FALSE(unlock.IsUnlocked());
    EXPECT_EQ(Shown(unlock), "LOGIN TO THE GAME " + kBlue + "3" + kEnd + " DAYS " + kRed + "STRAIGHT" + kEnd +
                                 "\n" + kGreen + "2" + kEnd + " DAYS LEFT");
    EXPECT_EQ(store.GetInt("target_login_days3"), 3);

    model.SaveLoginDay();
    model.SaveLoginDay();
    EXPECT_TRUE(Evaluate(3, GameLoginConditionConfig(3)).IsUnlocked());
}

TEST_F(UnlockConditions, AnAdvertConditionShowsTheLeftLineOnceSomethingWasWatched) {
    const auto none = Evaluate(4, WatchAdsConditionConfig(5));
    EXPECT_FALSE(none.IsUnlocked());
    EXPECT_EQ(Shown(none), "WATCH ADS " + kBlue + "5" + kEnd + " TIMES");

    model.SaveWatchAdsTimes();
    model.SaveWatchAdsTimes();
    // With two adverts watched the message gains a second line, 5 - 2 = 3 left.
    const auto two = Evaluate(4, WatchAdsConditionConfig(5));
    EXPECT_FALSE(two.IsUnlocked());
    EXPECT_EQ(Shown(two), "WATCH ADS " + kBlue + "5" + kEnd + " TIMES\n" + kGreen + "3" + kEnd + " LEFT");

    for (int i = 0; i < 3; ++i) model.SaveWatchAdsTimes();
    EXPECT_TRUE(Evaluate(4, WatchAdsConditionConfig(5)).IsUnlocked());
}

TEST_F(UnlockConditions, AStoredTargetIsNotMovedByALaterConfiguration) {
    Evaluate(3, GameLoginConditionConfig(3));
    // Character 3 keeps its stored 3 although the configuration now says 7. The 3 that ends the
    // key is the character, not the target.
    const auto later = Evaluate(3, GameLoginConditionConfig(7));
    EXPECT_NE(Shown(later).find(kBlue + "3" + kEnd), std::string::npos) << Shown(later);
    EXPECT_EQ(store.GetInt("target_login_days3"), 3);

    Evaluate(4, WatchAdsConditionConfig(5));
    EXPECT_EQ(Shown(Evaluate(4, WatchAdsConditionConfig(1))), "WATCH ADS " + kBlue + "5" + kEnd + " TIMES");
}

TEST_F(UnlockConditions, AHotelConditionUnlocksWithTheElevatorThatOpensTheHotel) {
    const auto locked = Evaluate(2, HotelPurchaseConditionConfig(2));
    EXPECT_FALSE(locked.IsUnlocked());
    EXPECT_EQ(Shown(locked), "OPEN " + kGreen + "MOUNTAIN" + kEnd + " HOTEL");

    // Buying elevator 2 of hotel 1 is what opens hotel 2, so the purchase is saved under the
    // elevator's name and not the hotel's.
    model.SavePlaceIsPurchased("Hotel1Elevator2");
    EXPECT_TRUE(Evaluate(2, HotelPurchaseConditionConfig(2)).IsUnlocked());
}

TEST_F(UnlockConditions, AHotelConditionForAnUnlistedHotelIsAnOutOfRangeError) {
    // Hotels 1 and 2 are the configured ones, and the error already comes from building the
    // result, before a message is asked for.
    EXPECT_THROW(Evaluate(2, HotelPurchaseConditionConfig(5)), std::out_of_range);
}

}  // namespace
}  // namespace config
