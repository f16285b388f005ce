/*
 * Takes hotel areas through their states: waiting for a level, ready to purchase, and purchased.
 * Each test makes its areas and saves the hotel level first, then calls StartModule, which builds
 * the controllers and gives each area its starting state from that data. Later changes come from
 * firing a level change or from paying in the area's zone, and the tests read the results from the
 * views, the saved model and the manager's events.
 */
#include "level/area/AreaStates.h"

#include <gtest/gtest.h>

#include "level/LevelFixture.h"
#include "level/item/ItemController.h"
#include "support/EventSpy.h"

namespace {

using level::AreaController;
using level::testing::ShownMesh;

class Areas : public level::testing::LevelFixture {
protected:
    // Searches by configured number because the map is keyed by level. Returns null when no area
    // has the number, and IsIn uses the result unchecked, so the area must exist.
    std::shared_ptr<AreaController> AreaNumber(int number) {
        for (const auto& [lvl, area] : _manager->AreasMap) {
            if (area->Config().Number == number) return area;
        }
        return nullptr;
    }
    template <class TState>
    bool IsIn(int number) {
        return std::dynamic_pointer_cast<TState>(AreaNumber(number)->CurrentState()) != nullptr;
    }
    bool Registered(const std::shared_ptr<level::ItemController>& zone) {
        const auto& items = _manager->Items();
        return std::find(items.begin(), items.end(), zone) != items.end();
    }
    // Resets cash to a large sum, then pays by repeated player visits to the zone until the area
    // counts as purchased. The limit of 1000 rounds keeps a purchase that never completes from
    // hanging the test.
    void PayFully(AreaController& area) {
        Saved().Cash = 100000;
        for (int i = 0; i < 1000 && !area.Model()->IsPurchased(); ++i)
            area.ItemBuyUpdate()->FirePlayerOnItem();
    }
};

TEST_F(Areas, ALockedAreaNamesItsLevelAndOpensWhenTheHotelReachesIt) {
    Area(AreaConfig(1, 1));
    level::AreaView& view = Area(AreaConfig(2, 3, 40));
    Saved().SaveLvl(2);
    StartModule();
    auto area = AreaNumber(2);

    ASSERT_TRUE(IsIn<level::AreaWaitForLevelState>(2));
    EXPECT_EQ(view.HudView().Info(), "LEVEL 3");
    EXPECT_EQ(view.HudView().Price(), "");
    EXPECT_TRUE(view.HudView()._lockedIcon->ActiveSelf());
    // A locked area shows no floor at all, which ShownMesh reports as -1.
    EXPECT_EQ(ShownMesh(*view.FloorViews().front()), -1);
    ASSERT_TRUE(Registered(area->ItemBuyUpdate()));

    // Standing in its zone (the player takes the zone out) tells the level, and the zone comes back.
    testsupport::EventSpy notices(_manager->ON_NOTIFICATION_NEED_LVL);
    _manager->RemoveItem(area->ItemBuyUpdate());
    area->ItemBuyUpdate()->FirePlayerOnItem();
    EXPECT_EQ(notices.Values<1>(), std::vector<int>{3});
    EXPECT_TRUE(Registered(area->ItemBuyUpdate()));
    EXPECT_EQ(Saved().Cash, 1000);

    // The level is saved before the event is fired, so the model and the event agree when the area
    // reacts.
    Saved().SaveLvl(3);
    _manager->FireLevelChanged(3);
    EXPECT_TRUE(IsIn<level::AreaReadyToPurchaseState>(2));
    EXPECT_FALSE(area->Model()->IsLocked());
    EXPECT_EQ(view.HudView().Info(), "NEW AREA");
    EXPECT_TRUE(view.HudView()._purchaseIcon->ActiveSelf());
    EXPECT_TRUE(Registered(area->ItemBuyUpdate()));
    EXPECT_FLOAT_EQ(area->ItemBuyUpdate()->Model()->Duration, 1.0f);
}

TEST_F(Areas, ABoughtAreaShowsItsFloorsAndWallsForTheLevel) {
    level::AreaView& view = Area(AreaConfig(1, 1));
    Saved().SaveLvl(2);
    StartModule();
    EXPECT_TRUE(IsIn<level::AreaPurchasedState>(1));
    EXPECT_FALSE(view.HudView().GetGameObject().ActiveSelf());
    // The mesh index is one less than the hotel level: level 2 shows mesh 1, and level 3 below
    // shows mesh 2.
    EXPECT_EQ(ShownMesh(*view.FloorViews().front()), 1);
    EXPECT_EQ(ShownMesh(*view.PermanentWallsViews().front()), 1);
    _manager->FireLevelChanged(3);
    EXPECT_EQ(ShownMesh(*view.FloorViews().front()), 2);
}

TEST_F(Areas, BuyingAnAreaAnnouncesItAndSavesIt) {
    Area(AreaConfig(1, 1));
    Area(AreaConfig(2, 2, 25));
    Saved().SaveLvl(2);
    StartModule();
    auto area = AreaNumber(2);
    ASSERT_TRUE(IsIn<level::AreaReadyToPurchaseState>(2));
    // Attached after the module starts, so only the purchase made by this test is recorded, not
    // area 1 starting as bought.
    testsupport::EventSpy bought(_manager->AREA_PURCHASED);
    int interstitials = 0;
    _manager->ON_TRY_SHOW_INTERSTITIAL.Add([&] { ++interstitials; });

    PayFully(*area);
    // PayFully set the cash to 100000, so exactly the price of 25 must be gone, however many
    // payments it took.
    EXPECT_EQ(Saved().Cash, 100000 - 25);
    EXPECT_EQ(bought.Values(), std::vector<AreaController*>{area.get()});
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(IsIn<level::AreaPurchasedState>(2));
    EXPECT_TRUE(Saved().LoadPlaceIsPurchased("Hotel1Area2"));
    EXPECT_FALSE(Registered(area->ItemBuyUpdate()));
}

TEST_F(Areas, AWallBetweenTwoAreasGoesOnceBothAreBought) {
    // Area 1 (bought) has a wall towards area 3; area 2 has one towards area 1.
    level::AreaView& first = Area(AreaConfig(1, 1), {3});
    level::AreaView& second = Area(AreaConfig(2, 2, 10), {1});
    Area(AreaConfig(3, 3, 10));
    Saved().SaveLvl(3);
    StartModule();
    engine::GameObject& towardsThird = first.HidingWallsViews().front()->GetGameObject();
    engine::GameObject& towardsFirst = second.HidingWallsViews().front()->GetGameObject();
    EXPECT_TRUE(towardsThird.ActiveSelf());

    // Bought after its neighbour: its wall goes at once.
    PayFully(*AreaNumber(2));
    EXPECT_FALSE(towardsFirst.ActiveSelf());
    // Bought before its neighbour: its wall goes when the neighbour is bought.
    EXPECT_TRUE(towardsThird.ActiveSelf());
    // Area 1 was bought long before, so its wall can go only if it reacts to the purchase of
    // another area.
    PayFully(*AreaNumber(3));
    EXPECT_FALSE(towardsThird.ActiveSelf());
}

// Areas are kept in a map keyed by level, so two areas with target level 1 would claim the same
// key. The module refuses to start instead of losing one.
TEST_F(Areas, TwoAreasOpeningAtOneLevelAreRefused) {
    Area(AreaConfig(1, 1));
    Area(AreaConfig(2, 1));
    EXPECT_THROW(StartModule(), std::invalid_argument);
}

}  // namespace
