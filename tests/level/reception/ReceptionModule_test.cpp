/*
 * Runs a whole reception in a small hotel and checks how guests queue, check in, sleep and leave.
 * Each test first builds the desks and queue places, then writes any saved level, then starts the
 * hotel with a number of rooms, because the start already fills the queue and reads the save. From
 * there a guest passes from the queue to a desk that holds a reserved room, then to its room, and
 * later back to the pool it came from. The desk, the room manager, the save and the pools share
 * that path, so most tests check several of them after one event. Some tests step frames until the
 * desk finishes, others fire its finish event by hand to leave the countdown out.
 */
#include "level/reception/ReceptionModule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "level/reception/ReceptionFixture.h"
#include "level/room/RoomStates.h"
#include "level/room/RoomView.h"

namespace level::testing {
namespace {

class GuestArrival : public ReceptionFixture {};

TEST_F(GuestArrival, FillsTheQueueWithGuestsWalkingFromTheSpawnPoint) {
    BuildReception(1, 4);
    StartHotel(0);
    // No frame has run yet: the start alone has created the guests and given each its target,
    // which is why they can still all be expected exactly at the spawn point below. Place 2, for
    // instance, is at (2, 0, 5).
    ASSERT_EQ(_reception->Customers().size(), 4u);
    for (int place = 0; place < 4; ++place) {
        const auto guest = GuestAt(place);
        ASSERT_NE(guest, nullptr);
        auto walk = std::dynamic_pointer_cast<UnitWalkState>(guest->CurrentState());
        ASSERT_NE(walk, nullptr);
        EXPECT_EQ(walk->EndPosition(), glm::vec3(static_cast<float>(place), 0.0f, 5.0f));
        EXPECT_EQ(guest->View().Position(), kSpawn);
        EXPECT_EQ(guest->Area, 0);
    }
    StepUntilQueued();
    // The last guest is the one to check, as it starts after the others. A walk ends within the
    // reach distance and not exactly on the place, so the position is compared with that
    // tolerance.
    EXPECT_LE(glm::distance(GuestAt(3)->View().Position(), glm::vec3(3.0f, 0.0f, 5.0f)),
              UnitWalkState::kReachDistance);
    EXPECT_EQ(GuestAt(3)->View().Animator()->State(), "Idle");
}

TEST_F(GuestArrival, GuestsWhoArriveTogetherFileInKeepingTheirDistance) {
    BuildReception(1, 4);
    StartHotel(0);
    // All four start at the spawn point; the head walks first, each of the others once the one ahead
    // of it is far enough on. Two who have both left the spawn point never walk into each other (the
    // places here stand side by side a metre apart, so the last steps come a little nearer).
    float closest = 1e9f;
    // The smallest distance is gathered over every frame, since two guests could meet half way and
    // be well apart again by the time the queue has settled. Four guests give six pairs a frame.
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) {
                const glm::vec3 first = GuestAt(a)->View().Position(), second = GuestAt(b)->View().Position();
                // Guests still waiting share the spawn point exactly, so their distance is 0 and
                // would spoil the minimum. The exact comparison works because a guest that has not
                // started has not been moved at all.
                if (first == kSpawn || second == kSpawn) continue;
                closest = std::min(closest, glm::distance(first, second));
            }
        }
    }
    EXPECT_GE(closest, ReceptionModule::kQueueSpacing * 0.75f);
    // And the queue still settles, everybody at its own place.
    StepUntilQueued();
    for (int place = 0; place < 4; ++place) {
        EXPECT_LE(glm::distance(GuestAt(place)->View().Position(),
                                glm::vec3(static_cast<float>(place), 0.0f, 5.0f)),
                  UnitWalkState::kReachDistance);
    }
}

TEST_F(GuestArrival, ACheckInSendsTheHeadToItsRoomMovesTheQueueUpAndRefillsTheLastPlace) {
    BuildReception(1, 4);
    StartHotel(1);
    StepUntilQueued();
    // The guests are held by pointer before the check-in, because GuestAt looks up whoever stands
    // at a place now, and the places shift below.
    const auto first = GuestAt(0), second = GuestAt(1), third = GuestAt(2), fourth = GuestAt(3);
    const auto room = _manager->Rooms.at(0);

    // One frame is enough for the desk to find the free room, reserve it and open its zone to the
    // player.
    Step();
    EXPECT_FALSE(room->IsAvailable) << "the desk reserves the free room";
    EXPECT_TRUE(IsRegistered(Desk(0))) << "the player serves a desk without a receptionist";
    EXPECT_FLOAT_EQ(Desk(0).Model()->Duration, ReceptionModel::UnitProceedTime);

    // Fires the end of the desk's countdown directly. Everything checked from here on happens
    // inside this call, as no further frame is run in this test.
    Desk(0).FireItemFinished();
    EXPECT_TRUE(IsIn<UnitWalkToRoomState>(*first));
    EXPECT_EQ(_manager->CustomerRoomMap.at(first.get()), room);
    // The guest had area 0 while it queued; with the check-in it takes on the area of its room.
    EXPECT_EQ(first->Area, 1);
    EXPECT_EQ(GuestAt(0), second);
    EXPECT_EQ(GuestAt(1), third);
    EXPECT_EQ(GuestAt(2), fourth);
    // The three who moved up have new targets at once: the guest from place 1 now heads for x 0,
    // the one from place 2 for x 1, and the one from place 3 for x 2.
    for (int place = 0; place < 3; ++place) {
        auto walk = std::dynamic_pointer_cast<UnitWalkState>(GuestAt(place)->CurrentState());
        ASSERT_NE(walk, nullptr) << "place " << place;
        EXPECT_EQ(walk->EndPosition(), glm::vec3(static_cast<float>(place), 0.0f, 5.0f));
    }
    const auto newcomer = GuestAt(3);
    ASSERT_NE(newcomer, nullptr);
    EXPECT_EQ(newcomer->View().Position(), kSpawn);
    // Four in the queue, the newcomer included, plus the guest on its way to the room, who stays a
    // customer until it has left the hotel.
    EXPECT_EQ(_reception->Customers().size(), 5u);

    // The entrance fee is on the pile before the guest gets to its room.
    EXPECT_EQ(Controller().Model()->Cash, room->Model()->EntranceFee);
    EXPECT_EQ(Saved().LoadPlaceCash("Hotel1Reception0"), room->Model()->EntranceFee);
    // Without this, a fee of 0 would let both comparisons above pass although nothing was paid.
    EXPECT_GT(room->Model()->EntranceFee, 0);
}

TEST_F(GuestArrival, TwoDesksWithoutReceptionistServeOnlyTheFirstAndOnlyWhileARoomIsReserved) {
    BuildReception(2, 3);
    Area(AreaConfig(1, 1));
    RoomView& roomView = BoughtRoom(0);
    // The reception starts before the entity module here, so the manager has no room to offer
    // during the five frames that follow.
    StartReception();
    // The second desk gets no entry at all: with no receptionist hired, the player's desk is the
    // only one that handles check-ins.
    ASSERT_EQ(_reception->ItemsMap().size(), 1u);
    EXPECT_EQ(_reception->ItemsMap()[0].desk.get(), &Desk(0));
    Step(5);
    EXPECT_FALSE(IsRegistered(Desk(0))) << "no room yet, so nothing to check in";

    StartModule();
    ASSERT_EQ(&_manager->Rooms.at(0)->View(), &roomView);
    // The desk goes on looking for a room on later frames, so one that turns up after the
    // reception has started is picked up without any restart.
    Step();
    EXPECT_TRUE(IsRegistered(Desk(0)));
    EXPECT_FALSE(IsRegistered(Desk(1)));
    EXPECT_EQ(_reception->ItemsMap()[0].room, _manager->Rooms[0]);
}

TEST_F(GuestArrival, WithoutAFreeRoomDesksStayIdleAndNothingIsEarned) {
    BuildReception(1, 3);
    StartHotel(0);
    // Long enough for all three guests to reach their places and for a check-in of 1.0 s to have
    // ended, had one begun.
    StepSeconds(3.0f);
    EXPECT_EQ(_reception->ItemsMap()[0].room, nullptr);
    EXPECT_FALSE(IsRegistered(Desk(0)));
    EXPECT_EQ(InState([](const UnitController& unit) { return IsIn<UnitIdleState>(unit); }), 3);
    EXPECT_EQ(Controller().Model()->Cash, 0);
}

TEST_F(GuestArrival, AnUpgradedReceptionistChecksInOneGuestASecondWhileRoomsAreFree) {
    BuildReception(2, 4);
    // Three rooms for four waiting guests, so the rooms run out before the queue does.
    StartHotel(3);
    StepUntilQueued();
    Step();
    ASSERT_TRUE(IsRegistered(Desk(0)));

    // The upgrade to level 1: one receptionist takes desk 0 from the player.
    ReceptionModel& model = *Controller().Model();
    // The level is set first, then the model is brought up to date, and only then are its
    // observers told, so that whoever reacts finds values that match level 1. The receptionist is
    // in place right after the notice, without a frame in between.
    model.Lvl = 1;
    model.UpdateModel();
    model.SetChanged();
    const auto receptionist = _reception->Receptionist(Desk(0));
    ASSERT_NE(receptionist, nullptr);
    EXPECT_EQ(_reception->Receptionist(Desk(1)), nullptr);
    // The zone is taken away from the player as the receptionist takes over, so that the two do
    // not both work the same desk.
    EXPECT_FALSE(IsRegistered(Desk(0)));
    EXPECT_TRUE(IsIn<UnitReceptionState>(*receptionist));
    EXPECT_EQ(receptionist->View().Position(), Desk(0).Transform().Position());
    // The angle is read back from the rotation, so it may be off by a rounding error and is
    // compared with a tolerance.
    EXPECT_NEAR(receptionist->View().Euler().y, 180.0f, 1e-3f);
    EXPECT_EQ(receptionist->View().Animator()->State(), "Reception");
    EXPECT_EQ(model.ItemsToShow, 1);

    // Rooms are not cleaned here, so each one takes one guest: the fees count the check-ins.
    const int fee = _manager->Rooms[0]->Model()->EntranceFee;
    const auto checkedIn = [this, fee] { return static_cast<int>(Controller().Model()->Cash / fee); };
    // Each check-in takes 1.0 s from the reservation made the frame after the previous one.
    const std::pair<float, int> timeline[] = {{0.9f, 0},  {0.2f, 1}, {0.85f, 1}, {0.2f, 2},
                                              {0.85f, 2}, {0.2f, 3}, {3.0f, 3}};
    float elapsed = 0.0f;
    for (const auto& [seconds, expected] : timeline) {
        StepSeconds(seconds);
        elapsed += seconds;
        EXPECT_EQ(checkedIn(), expected) << "after " << elapsed << " s";
    }
    EXPECT_EQ(Controller().Model()->Cash, 3 * _manager->Rooms[0]->Model()->EntranceFee);
}

TEST_F(GuestArrival, MoreReceptionistsThanDesksAreCutToTheDesks) {
    BuildReception(1, 2);
    // The level has to be in the save before the hotel starts, since the model takes it from
    // there. It stands for more receptionists than the single desk can hold, and both counts come
    // out as 1.
    Saved().SavePlaceLvl("Hotel1Reception0", 2);
    StartHotel(0);
    EXPECT_EQ(Controller().Model()->ReceptionistCount, 1);
    EXPECT_EQ(Controller().Model()->ItemsToShow, 1);
    EXPECT_NE(_reception->Receptionist(Desk(0)), nullptr);
}

TEST_F(GuestArrival, ACheckInWithNobodyAtTheHeadGivesTheRoomBack) {
    // With no queue places there is no guest, yet the desk still reserves the room: it looks only
    // for a free room and not for somebody to put in it.
    BuildReception(1, 0);
    StartHotel(1);
    const auto room = _manager->Rooms.at(0);
    Step();
    ASSERT_FALSE(room->IsAvailable);
    Desk(0).FireItemFinished();
    // The finished check-in finds nobody, so the reservation has to be undone in full: the room is
    // free, the desk's entry is empty and no fee is booked. Otherwise the room would stay blocked
    // with no guest to release it.
    EXPECT_TRUE(room->IsAvailable);
    EXPECT_EQ(_manager->FindAvailableRoom(), room);
    EXPECT_EQ(Controller().Model()->Cash, 0);
    EXPECT_EQ(_reception->ItemsMap()[0].room, nullptr);
    // The desk takes it again at the next frame.
    Step();
    EXPECT_FALSE(room->IsAvailable);
}

TEST_F(GuestArrival, ASleepingGuestLiesWithItsHeadOnThePillowOfARoomThatMarksIt) {
    BuildReception(1, 1, 1);
    // Level 1 brings a receptionist, so the check-in runs by itself while frames pass and no desk
    // event has to be fired.
    Saved().SavePlaceLvl("Hotel1Reception0", 1);
    StartHotel(1);
    const auto room = _manager->Rooms.at(0);
    engine::GameObject& pillow = room->View().GetGameObject().CreateChild("Pillow");
    pillow.GetTransform().SetLocalPosition({0.5f, 0.4f, -2.0f});
    // The pillow is marked after the start but before the guest arrives, which is early enough
    // because the place to sleep is looked up when the guest lies down.
    room->View()._sleepPosition = &pillow.GetTransform();
    const auto guest = GuestAt(0);

    // The frame limit stops the loop if the guest does not get there; the assertion after it then
    // reports the failure.
    for (int frame = 0; frame < 600 && !IsIn<UnitInRoomState>(*guest); ++frame) Step();
    ASSERT_TRUE(IsIn<UnitInRoomState>(*guest));
    // The lying figure is the body below the guest's own transform. It is compared in world space,
    // as the pillow hangs below the room and not below the guest.
    EXPECT_LT(glm::distance(guest->View().LocalTransform()->Position(), pillow.GetTransform().Position()),
              1e-4f);
    // The extra 0.05 s carries the clock a few frames past the end of the stay, so rounding to
    // whole frames cannot leave the guest asleep.
    StepSeconds(room->Model()->StayDuration + 0.05f);
    ASSERT_TRUE(IsIn<UnitWalkToRemoveState>(*guest));
    EXPECT_EQ(guest->View().LocalTransform()->LocalPosition(), glm::vec3(0.0f)) << "up again to walk out";
}

TEST_F(GuestArrival, AGuestSleepsInItsRoomThenLeavesAndGoesBackToItsPool) {
    BuildReception(1, 1, 1);
    Saved().SavePlaceLvl("Hotel1Reception0", 1);
    StartHotel(1);
    const auto room = _manager->Rooms.at(0);
    const auto guest = GuestAt(0);
    ui::ComponentPoolFactory& pool = *_receptionView->Customers[0];
    // One figure is out at the start. The count goes to 2 when the place is refilled and back to 1
    // when the first guest has left, which shows that its figure was given back.
    EXPECT_EQ(pool.CountInstances(), 1);

    // The receptionist checks the guest in after 1.0 s; the walk to the room follows.
    for (int frame = 0; frame < 600 && !IsIn<UnitInRoomState>(*guest); ++frame) Step();
    ASSERT_TRUE(IsIn<UnitInRoomState>(*guest));
    EXPECT_NE(std::dynamic_pointer_cast<RoomOccupiedState>(room->CurrentState()), nullptr);
    EXPECT_LE(glm::distance(guest->View().Position(), room->View().CustomerPosition().Position()),
              UnitWalkState::kReachDistance);
    // No pillow is marked in this room, so the body is moved by a fixed offset of 1.5 along its
    // parent's negative z, while the guest itself stays where its walk ended.
    EXPECT_EQ(guest->View().LocalTransform()->LocalPosition(), glm::vec3(0.0f, 0.0f, -1.5f));
    EXPECT_EQ(guest->View().Animator()->State(), "Sleep");
    EXPECT_EQ(pool.CountInstances(), 2) << "a new guest took the emptied place";

    StepSeconds(room->Model()->StayDuration + 0.05f);
    ASSERT_TRUE(IsIn<UnitWalkToRemoveState>(*guest));
    EXPECT_EQ(guest->Area, -1);
    EXPECT_EQ(guest->View().LocalTransform()->LocalPosition(), glm::vec3(0.0f));
    // The map is keyed by the plain address of the guest, which does not keep the guest alive, so
    // its entry has to go when the guest gives up the room.
    EXPECT_EQ(_manager->CustomerRoomMap.count(guest.get()), 0u);

    // The view is fetched while the guest still has its figure; after the removal it is used to
    // see that the figure was switched off.
    UnitView& view = guest->View();
    // Two customers are the sleeper and the newcomer who took its place; the loop ends when the
    // first of them is gone.
    for (int frame = 0; frame < 600 && _reception->Customers().size() == 2; ++frame) Step();
    ASSERT_EQ(_reception->Customers().size(), 1u);
    EXPECT_EQ(std::count(_reception->Customers().begin(), _reception->Customers().end(), guest), 0);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.CountInstances(), 1);
    EXPECT_EQ(guest->CurrentState(), nullptr) << "a removed guest has left its state";
}

TEST_F(GuestArrival, DisposeTakesEveryFigureBackAndUnsubscribes) {
    BuildReception(2, 3);
    Saved().SavePlaceLvl("Hotel1Reception0", 1);
    StartHotel(1);
    Step();
    // The guest, the model and the desk are held here so that they are still there to look at
    // after the reception has let go of them.
    const auto guest = GuestAt(0);
    const auto model = Controller().Model();
    const auto desk = Controller().Items().at(0);
    _reception->Dispose();
    EXPECT_TRUE(_reception->Customers().empty());
    EXPECT_EQ(guest->CurrentState(), nullptr);
    // Figures that were waiting, walking or standing at a desk all have to be back, so every pool
    // must count zero and not just those of idle guests.
    for (auto* pool : _receptionView->Customers) EXPECT_EQ(pool->CountInstances(), 0);
    EXPECT_EQ(_receptionView->Receptionist->CountInstances(), 0);
    EXPECT_FALSE(IsRegistered(*desk));
    EXPECT_TRUE(desk->ITEM_FINISHED.Empty());
    const glm::vec3 standing = guest->View().Position();
    // A walk or countdown still attached to the frame loop would show in these 30 frames as a
    // change of position.
    Step(30);
    EXPECT_EQ(guest->View().Position(), standing) << "nothing of the reception runs any more";
    EXPECT_FALSE(model->HasObserver(_reception.get()));
}

}  // namespace
}  // namespace level::testing
