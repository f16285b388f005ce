/*
 * Follows hotel rooms through their states: hidden, for sale, free, occupied, waiting to be
 * cleaned, and free again. Each test lays out areas and rooms and writes the save before it starts
 * the module, since the first state of a room comes from its configuration, its area and what was
 * saved. After that the tests push the room on through the events the game would send, such as a
 * payment, a progress change or a finished cleaning zone. Most state changes are complete when the
 * event returns; only the guest's stay needs frames to pass.
 */
#include "level/room/RoomStates.h"

#include <gtest/gtest.h>

#include "level/LevelFixture.h"
#include "level/item/ItemRoomController.h"
#include "level/player/PlayerController.h"
#include "support/EventSpy.h"

namespace {

using level::RoomController;
using level::testing::ShownMesh;

class Rooms : public level::testing::LevelFixture {
protected:
    // The manager is given a player before any test starts the module.
    Rooms() {
        _manager->Player =
            std::make_shared<level::PlayerController>(_scene.CreateObject("Player").GetTransform());
    }

    template <class TState>
    static bool IsIn(const RoomController& room) {
        // The cast also yields null for a room that has no state, so that counts as not being in
        // TState.
        return std::dynamic_pointer_cast<TState>(room.CurrentState()) != nullptr;
    }
    bool Registered(const std::shared_ptr<level::ItemController>& zone) {
        const auto& items = _manager->Items();
        return std::find(items.begin(), items.end(), zone) != items.end();
    }
    void PayFully(RoomController& room) {
        Saved().Cash = 100000;
        // Each call pays one instalment. The wallet is far larger than any price used here, and
        // the limit ends the loop if the purchase does not complete, so that the test fails at its
        // next check and does not hang.
        for (int i = 0; i < 1000 && !room.Model()->IsPurchased(); ++i)
            room.ItemBuyUpdate()->FirePlayerOnItem();
    }
    // The player works a zone off: takes it out, counts it down, finishes it.
    void Clean(const std::shared_ptr<level::ItemRoomController>& zone) {
        // The zone leaves the manager's list before it finishes, as it does when the player has
        // worked it off. Finishing it is what tells the room that one more piece is clean.
        _manager->RemoveItem(zone);
        zone->Model()->Duration = 0.0f;
        zone->FireItemFinished();
    }
};

TEST_F(Rooms, ARoomGoesRoundFromPurchaseToGuestsToCleaning) {
    Area(AreaConfig(1, 1));
    level::RoomView& view = Room(RoomConfig(1, 1, 25));
    StartModule();
    auto room = _manager->Rooms.front();
    EXPECT_EQ(room->Model()->ID, "Hotel1Room1");
    EXPECT_EQ(view.GetGameObject().Name(), "Hotel1Room1");
    EXPECT_EQ(room->CameraAngleSign, -1);

    ASSERT_TRUE(IsIn<level::RoomReadyToPurchaseState>(*room));
    EXPECT_FALSE(view.MeshesHolder()->ActiveSelf());
    EXPECT_TRUE(Registered(room->ItemBuyUpdate()));

    // The spy has to listen before the first payment, as the reward is sent during the last one.
    // The check below then wants exactly one reward, of 10.
    testsupport::EventSpy progress(_manager->ADD_GAME_PROGRESS);
    PayFully(*room);
    ASSERT_TRUE(IsIn<level::RoomAvailableState>(*room));
    EXPECT_EQ(progress.Values<1>(), std::vector<int>{10});
    EXPECT_TRUE(room->IsAvailable);
    EXPECT_EQ(_manager->FindAvailableRoom(), room);
    EXPECT_TRUE(view.MeshesHolder()->ActiveSelf());

    // The reception reserves it; the guest arrives and sleeps for the stay (1 s).
    room->IsAvailable = false;
    room->SwitchToState(std::make_shared<level::RoomOccupiedState>());
    EXPECT_TRUE(view._lightDark->ActiveSelf());
    // At 60 frames a second this is 0.5 s, half of the stay. The 40 frames after it bring the
    // total to about 1.17 s, just past its end.
    Step(30);
    EXPECT_TRUE(IsIn<level::RoomOccupiedState>(*room));
    Step(40);
    ASSERT_TRUE(IsIn<level::RoomUsedState>(*room));
    EXPECT_EQ(room->Model()->Cash, 6);
    // Cash and the need for cleaning are saved as the stay ends, so that leaving the game at this
    // point loses neither.
    EXPECT_EQ(Saved().LoadPlaceCash("Hotel1Room1"), 6);
    EXPECT_TRUE(Saved().LoadPlaceIsUsed("Hotel1Room1"));
    EXPECT_FALSE(view._lightDark->ActiveSelf());

    // One cleaning zone per piece of furniture, each with the level's cleaning time.
    ASSERT_EQ(room->Items().size(), 3u);
    for (const auto& zone : room->Items()) {
        EXPECT_TRUE(Registered(zone));
        EXPECT_FLOAT_EQ(zone->Model()->Duration, 2.0f);
        EXPECT_EQ(zone->Area, 1);
        // ShownMesh gives the index of the mesh on show, or -1 when none is. A dirty piece shows
        // its used mesh and hides the clean one.
        EXPECT_EQ(ShownMesh(*zone->View().Used()), 0);
        EXPECT_EQ(ShownMesh(*zone->View().Available()), -1);
    }
    // Two of the three pieces are not enough: the room is let again only when the last zone is
    // finished.
    for (int i = 0; i < 2; ++i) {
        Clean(room->Items()[i]);
        EXPECT_EQ(ShownMesh(*room->Items()[i]->View().Available()), 0);
        EXPECT_TRUE(IsIn<level::RoomUsedState>(*room));
    }
    Clean(room->Items()[2]);
    EXPECT_TRUE(IsIn<level::RoomAvailableState>(*room));
    EXPECT_TRUE(room->IsAvailable);
    EXPECT_FALSE(Saved().LoadPlaceIsUsed("Hotel1Room1"));
}

TEST_F(Rooms, ARoomStaysHiddenUntilItsAreaIsBoughtThenOpensAtOnce) {
    Area(AreaConfig(1, 1));
    Area(AreaConfig(2, 2, 10));
    level::RoomView& view = Room(RoomConfig(1, 2, 25, 3));
    Saved().SaveLvl(2);
    Saved().SaveProgress(5);
    StartModule();
    auto room = _manager->Rooms.front();
    ASSERT_TRUE(IsIn<level::RoomHiddenState>(*room));
    EXPECT_FALSE(view.HudView().GetGameObject().ActiveSelf());
    // Progress 6 is well past the 3 this room asks for, yet its area is not bought. Both
    // conditions have to hold.
    _manager->FireProgressChanged(6);
    EXPECT_TRUE(IsIn<level::RoomHiddenState>(*room));

    auto area = _manager->FindArea(2);
    Saved().Cash = 1000;
    while (!area->Model()->IsPurchased()) area->ItemBuyUpdate()->FirePlayerOnItem();
    // The purchase of the area opens the room by itself; no further progress event is needed.
    EXPECT_TRUE(IsIn<level::RoomReadyToPurchaseState>(*room));
    EXPECT_TRUE(view.HudView().GetGameObject().ActiveSelf());
    EXPECT_EQ(ShownMesh(*view.WallsHiddenState().front()), 1);
}

TEST_F(Rooms, ProgressOpensAHiddenRoomInABoughtArea) {
    Area(AreaConfig(1, 1));
    Room(RoomConfig(1, 1, 25, 3));
    StartModule();
    auto room = _manager->Rooms.front();
    ASSERT_TRUE(IsIn<level::RoomHiddenState>(*room));
    // Exactly the target of 3 is enough, so the limit is inclusive.
    _manager->FireProgressChanged(3);
    EXPECT_TRUE(IsIn<level::RoomReadyToPurchaseState>(*room));
}

TEST_F(Rooms, ASavedRoomComesBackAsItWasLeft) {
    Area(AreaConfig(1, 1));
    Room(RoomConfig(0, 1));  // room 0 counts as bought
    Room(RoomConfig(1, 1));
    // The save is filled before the start, because the room picks its first state from it: bought
    // and used leads straight to cleaning.
    Saved().SavePlaceIsPurchased("Hotel1Room1");
    Saved().SavePlaceIsUsed("Hotel1Room1", true);
    Saved().SavePlaceLvl("Hotel1Room1", 2);
    StartModule();
    auto first = _manager->Rooms[0];
    auto second = _manager->Rooms[1];
    EXPECT_TRUE(IsIn<level::RoomAvailableState>(*first));
    ASSERT_TRUE(IsIn<level::RoomUsedState>(*second));
    // The cleaning time follows the saved level: 4 s at level 2, against 2 s at level 0.
    for (const auto& zone : second->Items()) EXPECT_FLOAT_EQ(zone->Model()->Duration, 4.0f);
    // Each room's whole progress joins the level table under its area: 10 + 5 × 3 each.
    EXPECT_EQ(second->GetTotalReward(), 25);
    EXPECT_EQ(_levelView->MaxProgress(1), 50);
}

TEST_F(Rooms, TheUpgradeZoneOpensWithProgressAndAnUpgradeKeepsTheState) {
    Area(AreaConfig(1, 1));
    level::RoomView& view = Room(RoomConfig(0, 1));
    StartModule();
    auto room = _manager->Rooms.front();
    ASSERT_TRUE(IsIn<level::RoomAvailableState>(*room));
    // Level 1 needs progress 2.
    EXPECT_FALSE(view.HudView().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Registered(room->ItemBuyUpdate()));
    // The save and the event carry the same number, so the room sees progress 2 whichever of them
    // it reads.
    Saved().SaveProgress(2);
    _manager->FireProgressChanged(2);
    EXPECT_TRUE(view.HudView().GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.HudView()._updateIcon->ActiveSelf());
    EXPECT_TRUE(Registered(room->ItemBuyUpdate()));
    // Levels count from 0 inside and from 1 on the label, so the upgrade to level 1 is offered as
    // "LVL 2".
    EXPECT_EQ(view.HudView().Info(), "LVL 2");

    Saved().Cash = 1000;
    while (room->Model()->Lvl == 0) room->ItemBuyUpdate()->FirePlayerOnItem();
    EXPECT_TRUE(IsIn<level::RoomAvailableState>(*room));
    // The upgrade opened the room upgrade panel (which, offering no slot here, closed at once).
    EXPECT_EQ(_hudManager->AdditionalHuds().size(), 1u);
    EXPECT_EQ(room->Model()->EntranceFee, 5);
    // Level 2 needs progress 4: the zone closes until then.
    EXPECT_FALSE(Registered(room->ItemBuyUpdate()));
    EXPECT_FALSE(view.HudView().GetGameObject().ActiveSelf());
}

TEST_F(Rooms, ANewInteriorShowsAtOnceWithCleanAndDirtyPiecesApart) {
    Area(AreaConfig(1, 1));
    level::RoomView& view = Room(RoomConfig(0, 1));
    Saved().SavePlaceIsUsed("Hotel1Room0", true);
    StartModule();
    auto room = _manager->Rooms.front();
    ASSERT_TRUE(IsIn<level::RoomUsedState>(*room));
    // One piece is cleaned first, so that the room holds both kinds when its interior changes.
    Clean(room->Items()[0]);

    room->Model()->VisualIndex = 2;
    // The notice alone redraws the room. Each piece takes mesh 2 of the set it is showing, and the
    // other set stays hidden; a change that showed both would make clean and dirty pieces look
    // alike.
    room->Model()->SetChanged();
    EXPECT_EQ(ShownMesh(*view.InsideWalls()), 2);
    EXPECT_EQ(ShownMesh(*room->Items()[0]->View().Available()), 2);
    EXPECT_EQ(ShownMesh(*room->Items()[0]->View().Used()), -1);
    EXPECT_EQ(ShownMesh(*room->Items()[1]->View().Used()), 2);
    EXPECT_EQ(ShownMesh(*room->Items()[1]->View().Available()), -1);
}

TEST_F(Rooms, LeavingTheHotelUnregistersAndUnsubscribesEverything) {
    Area(AreaConfig(1, 1));
    Room(RoomConfig(0, 1));
    Room(RoomConfig(1, 1));
    Area(AreaConfig(2, 2));
    StartModule();
    // The manager outlives the module, so it can be asked afterwards what was left behind. A
    // listener still attached here would be called in the next hotel for a room that is gone.
    _module->Dispose();
    _module.reset();
    EXPECT_TRUE(_manager->Rooms.empty());
    EXPECT_TRUE(_manager->AreasMap.empty());
    EXPECT_TRUE(_manager->Entities.empty());
    EXPECT_TRUE(_manager->PROGRESS_CHANGED.Empty());
    EXPECT_TRUE(_manager->LEVEL_CHANGED.Empty());
    EXPECT_TRUE(_manager->AREA_PURCHASED.Empty());
}

}  // namespace
