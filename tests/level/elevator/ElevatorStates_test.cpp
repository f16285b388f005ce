/*
 * Walks one elevator controller through its hidden, waiting, purchasable and bought states, and
 * through the state it takes when no further hotel scene exists. The fixture lays out the areas,
 * then Build starts the level module if needed and puts a controller over a single shared view.
 * Tests steer that controller through the save, level and area events, player hits on its zones
 * and the clock. They read back the state's type, the label, the registered zones and the door
 * positions. What is saved before Build decides the starting state.
 */
#include "level/elevator/ElevatorStates.h"

#include <gtest/gtest.h>

#include "config/ElevatorConfig.h"
#include "level/LevelFixture.h"
#include "level/elevator/ElevatorController.h"
#include "level/elevator/ElevatorView.h"
#include "level/item/ItemController.h"
#include "level/player/PlayerController.h"
#include "support/EventSpy.h"

namespace {

using level::ElevatorController;

// A hotel of three areas (its last level is 4) whose elevator stands in area 3 and is worth 25.
class Elevator : public level::testing::LevelFixture {
protected:
    Elevator() {
        Area(AreaConfig(1, 1));
        Area(AreaConfig(2, 2));
        Area(AreaConfig(3, 3));
    }
    // Disposes every controller the test built, also one that Restart has already disposed, so
    // Dispose has to tolerate a second call.
    ~Elevator() override {
        for (const auto& elevator : _elevators) elevator->Dispose();
    }

    // Builds the elevator after the areas, as the module does; the build has `scenes` scenes.
    ElevatorController& Build(int scenes = 3) {
        // Started once per test, so a second Build keeps the same manager, areas and save and
        // renews only the elevator.
        if (_module == nullptr) StartModule();
        // Made by the first call and reused later, so a rebuilt controller binds to the same scene
        // objects.
        if (_view == nullptr) {
            engine::GameObject& object = _root.CreateChild("Elevator");
            _view = &object.AddComponent<level::ElevatorView>();
            _view->_type = config::EntityType::Elevator;
            auto config = std::make_shared<config::ElevatorConfig>();
            config->Area = 3;
            // Not a multiple of ten, so paying it off ends with a partial step.
            config->PricePurchase = 25;
            _view->_config = config;
            _view->_hudView = &Label(object);
            _view->_itemBuyUpdateView = &Zone(object, "Buy", level::ItemType::BuyUpdate);
            _view->_showHudItemView = &Zone(object, "Inside", level::ItemType::ShowHud);
            _view->_leftDoor = &object.CreateChild("DoorL").GetTransform();
            _view->_rightDoor = &object.CreateChild("DoorR").GetTransform();
        }
        // The list holds shared pointers, so a reference returned by an earlier Build stays valid
        // when the list grows.
        _elevators.push_back(std::make_shared<ElevatorController>(*_view, _context, scenes));
        return *_elevators.back();
    }
    // Half of a restart: the caller has to follow it with Build to get a live controller again.
    void Restart(ElevatorController& elevator) { elevator.Dispose(); }

    // A dynamic cast decides, so a state derived from TState counts as well, and a null state
    // gives false.
    template <class TState>
    static bool IsIn(const ElevatorController& elevator) {
        return std::dynamic_pointer_cast<TState>(elevator.CurrentState()) != nullptr;
    }
    // Compares pointers: this very zone has to be in the manager's list, not one that looks like
    // it.
    bool Registered(const std::shared_ptr<level::ItemController>& zone) {
        const auto& items = _manager->Items();
        return std::find(items.begin(), items.end(), zone) != items.end();
    }
    // Called before Build, so that the controller starts from a bought area. The first test covers
    // an area bought while the elevator already exists.
    void BuyArea3() { Saved().SavePlaceIsPurchased("Hotel1Area3"); }

    // Null until the first Build. It points at a component of the scene object and owns nothing.
    level::ElevatorView* _view = nullptr;
    std::vector<std::shared_ptr<ElevatorController>> _elevators;
};

TEST_F(Elevator, StaysHiddenUntilItsAreaIsBoughtThenWaitsForTheLastLevel) {
    ElevatorController& elevator = Build();
    EXPECT_EQ(elevator.Model()->ID, "Hotel1Elevator2");
    EXPECT_EQ(elevator.Model()->TargetPurchaseValue, 4);
    ASSERT_TRUE(IsIn<level::ElevatorHiddenState>(elevator));
    EXPECT_FALSE(_view->HudView().GetGameObject().ActiveSelf());

    const auto area = _manager->FindArea(3);
    // The model and the saved level are set before the event fires, so the elevator finds both in
    // place when it reacts. Level 3 is one short of the target 4, hence waiting and not yet for
    // sale.
    area->Model()->SetPurchased(true);
    Saved().SaveLvl(3);
    _manager->FireAreaPurchased(area.get());
    ElevatorController& again = elevator;
    ASSERT_TRUE(IsIn<level::ElevatorWaitForLevelState>(again));
    EXPECT_EQ(_view->HudView().Info(), "LEVEL 4");
    EXPECT_TRUE(Registered(again.BuyUpdateItem()));

    // Standing in the zone tells the level and the zone comes back.
    testsupport::EventSpy notices(_manager->ON_NOTIFICATION_NEED_LVL);
    // Taken out by hand first, so that finding the zone after the hit proves that the hit put it
    // back.
    _manager->RemoveItem(again.BuyUpdateItem());
    again.BuyUpdateItem()->FirePlayerOnItem();
    EXPECT_EQ(notices.Values<1>(), std::vector<int>{4});
    EXPECT_TRUE(Registered(again.BuyUpdateItem()));

    Saved().SaveLvl(4);
    _manager->FireLevelChanged(4);
    EXPECT_TRUE(IsIn<level::ElevatorReadyToPurchaseState>(again));
    EXPECT_EQ(_view->HudView().Info(), "NEW HOTEL");
}

TEST_F(Elevator, IsPaidTenAtATimeAndWhatIsOwedSurvivesARestart) {
    BuyArea3();
    Saved().SaveLvl(4);
    ElevatorController& elevator = Build();
    ASSERT_TRUE(IsIn<level::ElevatorReadyToPurchaseState>(elevator));
    // Less than one step of ten: the first hit takes all 7 and leaves 25 - 7 = 18 owed, the second
    // finds an empty wallet and changes nothing.
    Saved().Cash = 7;
    elevator.BuyUpdateItem()->FirePlayerOnItem();
    elevator.BuyUpdateItem()->FirePlayerOnItem();
    EXPECT_EQ(Saved().Cash, 0);
    EXPECT_EQ(elevator.Model()->PricePurchase, 18);

    // The cash paid before the restart stays paid.
    Restart(elevator);
    ElevatorController& again = Build();
    EXPECT_EQ(again.Model()->PricePurchase, 18);

    int bought = 0;
    _manager->ELEVATOR_PURCHASED.Add([&] { ++bought; });
    Saved().Cash = 100;
    // Takes 10 of the 18 carried over from the first controller.
    again.BuyUpdateItem()->FirePlayerOnItem();
    EXPECT_EQ(again.Model()->PricePurchase, 8);
    again.BuyUpdateItem()->FirePlayerOnItem();
    EXPECT_EQ(Saved().Cash, 82);  // 10 then the 8 still owed, never more
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(Saved().LoadPlaceIsPurchased("Hotel1Elevator2"));
    ASSERT_TRUE(IsIn<level::ElevatorPurchasedState>(again));
    // The zones swap on purchase: the buying zone leaves the manager's list and the panel zone is
    // on it.
    EXPECT_FALSE(Registered(again.BuyUpdateItem()));
    EXPECT_TRUE(Registered(again.ShowHudItem()));
}

TEST_F(Elevator, OnceBoughtOpensItsDoorsAtTheNextSecondWhileThePlayerIsWithinFive) {
    BuyArea3();
    Saved().SaveLvl(4);
    Saved().SavePlaceIsPurchased("Hotel1Elevator2");
    ElevatorController& elevator = Build();
    ASSERT_TRUE(IsIn<level::ElevatorPurchasedState>(elevator));
    // Off the origin on purpose of the check: at 4.9 away the player is about 7.5 from the origin,
    // so measuring from there would keep the doors shut.
    _view->GetTransform().SetPosition({2, 0, 3});
    engine::GameObject& player = _root.CreateChild("Player");
    // Set after the elevator was built, so the bought state has to look the player up later than
    // its construction.
    _manager->Player = std::make_shared<level::PlayerController>(player.GetTransform());

    struct Step {
        float away;  // along x from the elevator
        bool open;
    };
    // The first two distances sit just either side of five. Open and shut alternate, so each later
    // step has to reverse the doors.
    for (const Step step : {Step{4.9f, true}, Step{5.1f, false}, Step{0.0f, true}, Step{12.0f, false}}) {
        player.GetTransform().SetPosition({2 + step.away, 0, 3});
        Advance(1.0);
        EXPECT_EQ(_view->DoorsOpen(), step.open) << step.away << " away";
        // The doors part evenly, 0.85 each way along their local x, and return to 0.
        EXPECT_FLOAT_EQ(_view->_leftDoor->LocalPosition().x, step.open ? -0.85f : 0.0f);
        EXPECT_FLOAT_EQ(_view->_rightDoor->LocalPosition().x, step.open ? 0.85f : 0.0f);
    }
    // Lets go of the player here, as it was built on a transform that belongs to the fixture's
    // scene.
    _manager->Player = nullptr;
}

TEST_F(Elevator, OfTheLastHotelIsInvisibleBeforeItsAreaIsBought) {
    // Two scenes leave hotel 1's elevator nothing to sell, whatever its area. The purchase of the
    // area only decides whether the label and the panel zone appear.
    ElevatorController& hidden = Build(2);
    EXPECT_TRUE(IsIn<level::ElevatorNoHotelSceneState>(hidden));
    EXPECT_FALSE(_view->HudView().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Registered(hidden.ShowHudItem()));
}

TEST_F(Elevator, OfTheLastHotelSaysSoOnceItsAreaIsBoughtAndOpensTheHotelsPanel) {
    BuyArea3();
    Saved().SaveLvl(3);
    ElevatorController& elevator = Build(2);
    ASSERT_TRUE(IsIn<level::ElevatorNoHotelSceneState>(elevator));
    EXPECT_TRUE(_view->HudView().GetGameObject().ActiveSelf());
    EXPECT_EQ(_view->HudView().Info(), "MORE HOTELS SOON");
    EXPECT_TRUE(Registered(elevator.ShowHudItem())) << "its zone opens the hotels panel";
    EXPECT_FALSE(Registered(elevator.BuyUpdateItem())) << "there is nothing to buy";
    // The test leaves the saved level at 3 and passes 4 through the event alone, which is enough
    // to change the text. The price stays empty, as nothing is for sale.
    _manager->FireLevelChanged(4);
    EXPECT_EQ(_view->HudView().Info(), "ALL HOTELS OPEN");
    EXPECT_EQ(_view->HudView().Price(), "");
}

}  // namespace
