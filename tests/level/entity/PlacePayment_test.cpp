/*
 * Pays for a room step by step, from its purchase through its upgrades. A step takes cash from the
 * saved wallet, lowers the price on the model and stores what is still owed under a prefix plus
 * the place's ID. The tests compare those three, then rebuild the room or start from a stored
 * remainder to see the debt carried over. Upgrades are tried once the purchase has completed, and
 * the ring's fraction is worked out from the same model.
 */
#include "level/entity/PlacePayment.h"

#include <gtest/gtest.h>

#include "level/entity/PaidRingView.h"

#include "config/SaveKeys.h"
#include "level/LevelFixture.h"
#include "level/item/ItemController.h"
#include "level/room/RoomStates.h"
#include "world/GameConstants.h"

namespace {

using level::PaymentStep;
using level::PlacePayment;

class Payment : public level::testing::LevelFixture {
protected:
    // Room 1 of area 1 (bought from the start), open for purchase at once.
    std::shared_ptr<level::RoomController> ReadyRoom(int price) {
        Area(AreaConfig(1, 1));
        // The area and the room have to be in the scene before StartModule, after which the
        // manager holds the room's controller.
        _view = &Room(RoomConfig(1, 1, price));
        StartModule();
        return _manager->Rooms.front();
    }

    // Takes exactly one step without going through the zone's events, so the tests can count
    // steps.
    PaymentStep Purchase(level::RoomController& room) {
        return PlacePayment::PurchaseStep(*_manager, *room.Model(), *room.ItemBuyUpdate(), {0, 0, 0});
    }
    PaymentStep Upgrade(level::RoomController& room) {
        return PlacePayment::UpgradeStep(*_manager, *room.Model(), *room.ItemBuyUpdate(), {0, 0, 0});
    }
    // Builds the store key of the fixture's room, the prefix followed by its ID.
    std::string Key(std::string_view prefix) { return std::string(prefix) + "Hotel1Room1"; }

    // Kept so that a test can build a second controller over the same view.
    level::RoomView* _view = nullptr;
};

TEST_F(Payment, APriceOf25IsPaid10Then10Then5) {
    auto room = ReadyRoom(25);
    Saved().Cash = 1000;
    int flights = 0;
    // Fires once for each step that takes cash: 10, 10 and 5 make three.
    _manager->FLY_TO_REMOVE_CASH.Add([&](glm::vec3) { ++flights; });

    EXPECT_EQ(Purchase(*room), PaymentStep::Paid);
    EXPECT_EQ(room->Model()->PricePurchase, 15);
    EXPECT_EQ(Purchase(*room), PaymentStep::Paid);
    EXPECT_EQ(room->Model()->PricePurchase, 5);
    // The last 5 is taken by the same step that completes the purchase, so Completed also means
    // that cash was paid.
    EXPECT_EQ(Purchase(*room), PaymentStep::Completed);

    EXPECT_EQ(room->Model()->PricePurchase, 0);
    EXPECT_EQ(Saved().Cash, 975);
    EXPECT_EQ(flights, 3);
    EXPECT_TRUE(room->Model()->IsPurchased());
    EXPECT_TRUE(Saved().LoadPlaceIsPurchased("Hotel1Room1"));
    EXPECT_FLOAT_EQ(room->ItemBuyUpdate()->Model()->Duration, 0.0f);
    // The wallet is written through, and nothing is left owed in the store.
    EXPECT_NE(_prefs.GetString(config::keys::kModel).find("\"Cash\":975"), std::string::npos);
    // The remainder is deleted and not stored as 0.
    EXPECT_FALSE(_prefs.HasKey(Key(config::keys::kPricePurchase)));
}

TEST_F(Payment, TheZoneRingShowsWhatIsPaidOfThePrice) {
    using level::PaidRingView;
    auto room = ReadyRoom(25);
    Saved().Cash = 1000;
    // The share is what was paid over the full price: 10 of 25 is 0.4, 20 of 25 is 0.8.
    // PricePurchase shrinks with each step, so the full price has to come from elsewhere.
    EXPECT_FLOAT_EQ(PaidRingView::PaidFraction(*room->Model()), 0.0f);
    Purchase(*room);
    EXPECT_FLOAT_EQ(PaidRingView::PaidFraction(*room->Model()), 0.4f);
    Purchase(*room);
    EXPECT_FLOAT_EQ(PaidRingView::PaidFraction(*room->Model()), 0.8f);

    // Once bought, the ring turns to the upgrade, none of whose price is paid yet.
    Purchase(*room);
    ASSERT_TRUE(room->Model()->IsPurchased());
    EXPECT_FLOAT_EQ(PaidRingView::PaidFraction(*room->Model()), 0.0f);

    struct Case {
        float fraction;
        int lit;
    };
    // Rounds down, yet lights one segment for the smallest payment: 0.4 of 16 is 6.4 and gives 6,
    // 0.01 is 0.16 and gives 1. At 0.999 the result is 15, so a full ring means fully paid.
    for (const Case c : {Case{0.0f, 0}, Case{0.01f, 1}, Case{0.4f, 6}, Case{0.999f, 15}, Case{1.0f, 16}}) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(PaidRingView::LitSegments(c.fraction, 16), c.lit);
    }
}

TEST_F(Payment, AResumedPurchaseShowsWhatWasPaidBeforeTheRestart) {
    Area(AreaConfig(1, 1));
    Room(RoomConfig(1, 1, 25));
    // Stored before StartModule, since the room picks up its remainder when it is built. With 15
    // of 25 owed, 10 is paid, hence 0.4.
    _prefs.SetInt(Key(config::keys::kPricePurchase), 15);
    StartModule();
    const auto& room = _manager->Rooms.front();
    EXPECT_EQ(room->Model()->PricePurchase, 15);
    EXPECT_FLOAT_EQ(level::PaidRingView::PaidFraction(*room->Model()), 0.4f);
}

TEST_F(Payment, ASmallWalletPaysWhatItHasThenNothing) {
    auto room = ReadyRoom(100);
    Saved().Cash = 7;
    EXPECT_EQ(Purchase(*room), PaymentStep::Paid);
    EXPECT_EQ(Saved().Cash, 0);
    EXPECT_EQ(room->Model()->PricePurchase, 93);
    // An empty wallet gives None and leaves both the model and the stored 93 as they were.
    EXPECT_EQ(Purchase(*room), PaymentStep::None);
    EXPECT_EQ(room->Model()->PricePurchase, 93);
    EXPECT_EQ(_prefs.GetInt(Key(config::keys::kPricePurchase)), 93);
}

TEST_F(Payment, WhatIsStillOwedSurvivesARebuildOfThePlace) {
    auto room = ReadyRoom(100);
    Saved().Cash = 1000;
    Purchase(*room);
    Purchase(*room);
    // Disposed before the rebuild, so that only one controller serves the view.
    room->Dispose();

    // Leaving the hotel and coming back: a new controller over the same scene.
    auto again = BuildRoom(*_view);
    // Two steps of ten brought 100 down to 80, and the rebuild charges nothing again.
    EXPECT_EQ(again->Model()->PricePurchase, 80);
    EXPECT_EQ(_view->HudView().Price(), std::string(game::GameConstants::CashIcon) + " 80");
    EXPECT_EQ(Saved().Cash, 980);
}

TEST_F(Payment, AStoredRemainderThatCannotBeOneIsIgnored) {
    // A remainder counts only from 1 up to the full price. Against 100, the values 0, -3 and 250
    // fall back to 100, while 1 is kept as the smallest valid one.
    for (const auto& [stored, owed] :
         std::vector<std::pair<int, int>>{{0, 100}, {-3, 100}, {250, 100}, {1, 1}}) {
        _prefs.SetInt("PricePurchaseHotel1Room9", stored);
        EXPECT_EQ(Saved().LoadPlacePricePurchase("Hotel1Room9", 100), owed) << "stored " << stored;
    }
    // Only the purchase remainder was stored for this place, and it must not be taken for an
    // upgrade's.
    EXPECT_EQ(Saved().LoadPlacePriceUpdate("Hotel1Room9", 40), 40);
}

TEST_F(Payment, AnUpgradeWaitsForProgressThenLevelsUpAndReadsTheNextLevel) {
    // A price of 0 completes in the first step and leaves the wallet whole.
    auto room = ReadyRoom(0);
    Saved().Cash = 1000;
    ASSERT_EQ(Purchase(*room), PaymentStep::Completed);
    // Level 1 costs 31 and needs progress 2.
    EXPECT_EQ(Upgrade(*room), PaymentStep::None);
    EXPECT_EQ(Saved().Cash, 1000);

    Saved().SaveProgress(2);
    // 31 is paid as 10, 10, 10 and 1, so three Paid steps come before Completed.
    EXPECT_EQ(Upgrade(*room), PaymentStep::Paid);
    EXPECT_EQ(room->Model()->PriceUpdate, 21);
    EXPECT_EQ(_prefs.GetInt(Key(config::keys::kPriceUpdate)), 21);
    EXPECT_EQ(Upgrade(*room), PaymentStep::Paid);
    EXPECT_EQ(Upgrade(*room), PaymentStep::Paid);
    EXPECT_EQ(Upgrade(*room), PaymentStep::Completed);

    EXPECT_EQ(Saved().Cash, 969);
    EXPECT_EQ(room->Model()->Lvl, 1);
    EXPECT_EQ(Saved().LoadPlaceLvl("Hotel1Room1"), 1);
    // A leftover remainder would be taken for part of the next level's price, so it has to go
    // before 32 is read.
    EXPECT_FALSE(_prefs.HasKey(Key(config::keys::kPriceUpdate)));
    EXPECT_EQ(room->Model()->PriceUpdate, 32);
    EXPECT_EQ(room->Model()->EntranceFee, 5);
}

TEST_F(Payment, AMaxedPlaceTakesNothing) {
    auto room = ReadyRoom(0);
    Saved().Cash = 1000;
    Purchase(*room);
    Saved().SaveProgress(100);
    // Counts payment steps: 31, 32 and 33 take four each, 12 in all, and the loop ends when the
    // maxed room returns None.
    int levels = 0;
    while (Upgrade(*room) != PaymentStep::None) ++levels;
    EXPECT_TRUE(room->Model()->IsMaxed());
    EXPECT_EQ(room->Model()->Lvl, 3);
    EXPECT_EQ(Saved().Cash, 1000 - 31 - 32 - 33);
    EXPECT_GT(levels, 3);
}

}  // namespace
