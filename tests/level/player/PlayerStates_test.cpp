/*
 * Drives the player's states through whole frames and checks what they do to the figure, the zones
 * and the camera. Entering idle looks through the registered zones at once, so tests add zones and
 * subscriptions before or after that call on purpose. The cleaning state takes its zone out of the
 * registry and hands it back, with the time left, if the stick is touched first. Walking moves and
 * turns the figure until the stick is released, then returns to idle.
 */
#include "level/player/PlayerStates.h"

#include <cmath>

#include <gtest/gtest.h>

#include "level/entity/EntityController.h"
#include "level/item/ItemController.h"
#include "level/player/PlayerFixture.h"

namespace {

using level::ItemController;
using level::ItemType;

class PlayerStates : public playertest::PlayerFixture {
protected:
    PlayerStates() { CreatePlayer(); }

    void Idle() { _player->SwitchToState(std::make_shared<level::PlayerIdleState>()); }

    // The zone is not registered here; the caller passes it to AddItem when the test needs it.
    // Each zone counts its finish into the same _finished.
    std::shared_ptr<ItemController> Zone(ItemType type, float duration,
                                         const glm::vec3& position = {0, 0, 0}) {
        engine::GameObject& object = _scene.CreateObject("Zone");
        object.GetTransform().SetPosition(position);
        auto zone = std::make_shared<ItemController>(object.GetTransform(), 1.0f, type);
        zone->Model()->Duration = duration;
        zone->Model()->DurationNominal = duration;
        zone->ITEM_FINISHED.Add([this](ItemController*) { ++_finished; });
        return zone;
    }

    bool Registered(const std::shared_ptr<ItemController>& zone) const {
        for (const auto& item : _manager->Items())
            if (item == zone) return true;
        return false;
    }

    glm::vec3 Position() const { return _view->Position(); }
    float Yaw() const { return _view->GetTransform().LocalEulerAngles().y; }

    int _finished = 0;
};

struct WalkCase {
    const char* name;
    float h, v;
    float expectedDistance;  // in units of WalkSpeed × frame time
    // One sixth of the angle to the stick: 90 / 6 = 15 to the right, the same turn to the left
    // read back as 345, and 180 / 6 = 30 for behind.
    float expectedYaw;       // degrees after one frame
};

class PlayerWalks : public PlayerStates, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(PlayerWalks, AtFullSpeedStraightAheadAndTurnsOnTheSpotAtNinetyDegreesOrMore) {
    const WalkCase& walk = GetParam();
    Idle();
    Push(walk.h, walk.v);
    Frame();  // idle sees the touch and starts walking
    ASSERT_EQ(StateName(), "PlayerWalkState");
    EXPECT_TRUE(_agent->Enabled());
    // Measured from here because the frame before only switched the state; the next one is the
    // first that walks.
    const glm::vec3 before = Position();
    Frame();
    const float step = kWalkSpeed * FrameTime();
    EXPECT_NEAR(glm::length(Position() - before), walk.expectedDistance * step, 1e-4f);
    EXPECT_NEAR(Yaw(), walk.expectedYaw, 1e-3f);
}

// Turning: k = push × dt × RotateSpeed = 10 / 60 of the way per frame.
INSTANTIATE_TEST_SUITE_P(Stick, PlayerWalks,
                         ::testing::Values(WalkCase{"Ahead", 0, 1, 1, 0}, WalkCase{"Right", 1, 0, 0, 15},
                                           WalkCase{"Left", -1, 0, 0, 345}, WalkCase{"Behind", 0, -1, 0, 30},
                                           WalkCase{"HalfAhead", 0, 0.5f, 0.5f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerStates, WalkingIsRelativeToTheCameraRigsYaw) {
    _rig->SetSign(1);
    _rig->GetTransform().SetLocalEulerAngles({0, 35, 0});
    // The figure already faces the rig's forward direction, so pushing straight ahead needs no
    // turn and gives a full step.
    _view->SetEuler({0, 35, 0});
    Idle();
    Push(0, 1);
    Frames(2);
    const glm::vec3 step = Position();
    const float heading = glm::degrees(std::atan2(step.x, step.z));
    EXPECT_NEAR(heading, 35.0f, 1e-2f);
    EXPECT_NEAR(glm::length(step), kWalkSpeed * FrameTime(), 1e-4f);
}

TEST_F(PlayerStates, ReleasingAppliesTheFramesMoveThenStandsIdle) {
    Idle();
    Push(0, 1);
    Frames(2);
    const glm::vec3 before = Position();
    // The walk state still moves in the frame that sees the release, and only then gives way to
    // idle.
    Release();
    Frame();
    EXPECT_NEAR(Position().z - before.z, kWalkSpeed * FrameTime(), 1e-4f);
    EXPECT_EQ(StateName(), "PlayerIdleState");
    EXPECT_FALSE(_agent->Enabled());
}

TEST_F(PlayerStates, IdleRaisesOnIdleAtEveryEntry) {
    int idles = 0;
    _player->ON_IDLE.Add([&] { ++idles; });
    Idle();
    Push(0, 1);
    Frames(2);
    Release();
    Frame();
    EXPECT_EQ(idles, 2);
}

struct LookupCase {
    const char* name;
    ItemType first;
    ItemType second;
    const char* expectedState;
};

class PlayerLooksUpZones : public PlayerStates, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(PlayerLooksUpZones, TheFirstRegisteredZoneDecides) {
    const LookupCase& lookup = GetParam();
    // Both zones lie at the origin, where the player stands, so both are in reach and the order of
    // adding decides.
    _manager->AddItem(Zone(lookup.first, 1));
    _manager->AddItem(Zone(lookup.second, 1));
    Idle();
    EXPECT_EQ(StateName(), lookup.expectedState);
}

// In the last three cases the first zone starts no state of its own, and the lookup stops there:
// the Clean zone behind it is not taken.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlayerLooksUpZones,
    ::testing::Values(LookupCase{"Clean", ItemType::Clean, ItemType::None, "PlayerCleaningState"},
                      LookupCase{"Buy", ItemType::BuyUpdate, ItemType::Clean, "PlayerOnItemState"},
                      LookupCase{"Desk", ItemType::ReceptionDesk, ItemType::Clean, "PlayerReceptionState"},
                      LookupCase{"Elevator", ItemType::ShowHud, ItemType::Clean, "PlayerElevatorState"},
                      LookupCase{"CashPileFirst", ItemType::CashPile, ItemType::Clean, "PlayerIdleState"},
                      LookupCase{"DropFirst", ItemType::DropInventory, ItemType::Clean, "PlayerIdleState"},
                      LookupCase{"PickUpFirst", ItemType::GetInventory, ItemType::Clean, "PlayerIdleState"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerStates, AZoneAddedWhileIdleIsTakenUp) {
    Idle();
    auto zone = Zone(ItemType::Clean, 1);
    _manager->AddItem(zone);
    // No frame has run: idle reacts to the adding itself and takes the zone out of the registry.
    EXPECT_EQ(StateName(), "PlayerCleaningState");
    EXPECT_FALSE(Registered(zone));
}

TEST_F(PlayerStates, AZoneOutOfReachIsIgnored) {
    _manager->AddItem(Zone(ItemType::Clean, 1, {3, 0, 0}));
    Idle();
    EXPECT_EQ(StateName(), "PlayerIdleState");
}

TEST_F(PlayerStates, LeavingACleaningZoneHalfwayHandsBackTheRemainingTime) {
    auto zone = Zone(ItemType::Clean, 1.0f);
    _manager->AddItem(zone);
    Idle();
    ASSERT_EQ(StateName(), "PlayerCleaningState");
    EXPECT_FALSE(Registered(zone));
    Frames(30);
    Push(1, 0);  // turning on the spot: the player stays in the zone
    // 30 frames of cleaning plus the one that sees the stick make 31, which leaves 1 - 31 / 60,
    // about 0.48 seconds.
    Frame();
    EXPECT_EQ(StateName(), "PlayerWalkState");
    EXPECT_TRUE(Registered(zone));
    // The frame the stick was touched still counted.
    EXPECT_NEAR(zone->Model()->Duration, 1.0f - 31 * FrameTime(), 1e-4f);

    Release();
    // One frame carries the player from walking through idle back into the same zone, without
    // spending any of its time.
    Frame();
    ASSERT_EQ(StateName(), "PlayerCleaningState");
    const float resumed = zone->Model()->Duration;
    EXPECT_NEAR(resumed, 1.0f - 31 * FrameTime(), 1e-4f);
    // About 29 frames are still owed, so 40 are enough to finish.
    Frames(40);
    EXPECT_EQ(_finished, 1);
    EXPECT_EQ(StateName(), "PlayerIdleState");
    EXPECT_FALSE(Registered(zone));
}

TEST_F(PlayerStates, AZoneWithNothingOwedFinishesOnTheFirstFrame) {
    _manager->AddItem(Zone(ItemType::Clean, 0));
    Idle();
    Frame();
    EXPECT_EQ(_finished, 1);
    EXPECT_EQ(StateName(), "PlayerIdleState");
}

TEST_F(PlayerStates, TouchingTheStickOnTheFinishingFrameStillFinishesAndEndsIdle) {
    // Half a frame of work: the frame that sees the stick is also the one that completes it, and
    // finishing wins over walking off.
    auto zone = Zone(ItemType::ReceptionDesk, 0.5f / 60.0f);
    _manager->AddItem(zone);
    Idle();
    ASSERT_EQ(StateName(), "PlayerReceptionState");
    Push(0, 1);
    Frame();
    EXPECT_EQ(_finished, 1);
    EXPECT_EQ(StateName(), "PlayerIdleState");
    // Done work is not offered again.
    EXPECT_FALSE(Registered(zone));
    Frames(3);
    EXPECT_EQ(_finished, 1);
}

TEST_F(PlayerStates, ThePurchaseZoneIsPaidEveryFrameWithoutCountingDown) {
    auto zone = Zone(ItemType::BuyUpdate, 1);
    int steps = 0;
    zone->PLAYER_ON_ITEM.Add([&](ItemController*) { ++steps; });
    _manager->AddItem(zone);
    Idle();
    Frames(5);
    EXPECT_EQ(steps, 5);
    EXPECT_FLOAT_EQ(zone->Model()->Duration, 1.0f);
    Push(1, 0);
    // The frame that sees the stick still counts as a step, then the zone goes back to the
    // registry unfinished.
    Frame();
    EXPECT_EQ(steps, 6);
    EXPECT_TRUE(Registered(zone));
    EXPECT_EQ(_finished, 0);
}

TEST_F(PlayerStates, TheElevatorZoneAtZeroNeitherFinishesNorReturnsToIdle) {
    _manager->AddItem(Zone(ItemType::ShowHud, 0.1f));
    Idle();
    // 0.1 seconds is 6 frames, so 20 run well past zero.
    Frames(20);
    EXPECT_EQ(_finished, 0);
    EXPECT_EQ(StateName(), "PlayerElevatorState");
}

TEST_F(PlayerStates, APauseLooksForNothingUntilTheStickIsTouched) {
    int idles = 0;
    _player->ON_IDLE.Add([&] { ++idles; });
    // One zone is there before the pause and one arrives during it; neither the entry nor the
    // adding starts any work.
    _manager->AddItem(Zone(ItemType::Clean, 1));
    _player->SwitchToState(std::make_shared<level::PlayerPauseState>());
    _manager->AddItem(Zone(ItemType::Clean, 1));
    Frames(3);
    EXPECT_EQ(StateName(), "PlayerPauseState");
    EXPECT_EQ(idles, 0);
    Push(0, 1);
    Frame();
    EXPECT_EQ(StateName(), "PlayerWalkState");
}

TEST_F(PlayerStates, LeavingTheSelectionStagePutsTheCharacterBackFacingTheStage) {
    _view->SetPosition({2, 0, 3});
    _player->SwitchToState(std::make_shared<level::PlayerSelectionState>(glm::vec3(50, 0, 50)));
    EXPECT_EQ(Position(), glm::vec3(50, 0, 50));
    EXPECT_NEAR(Yaw(), 170.0f, 1e-3f);
    // Leaving restores the position held before the selection but not the yaw, which stays at 170.
    Idle();
    EXPECT_EQ(Position(), glm::vec3(2, 0, 3));
    EXPECT_NEAR(Yaw(), 170.0f, 1e-3f);
}

class NearbyPlace : public level::EntityController {
public:
    explicit NearbyPlace(engine::Transform& transform) : _transform(transform) {}
    engine::Transform& Transform() const override { return _transform; }

private:
    engine::Transform& _transform;
};

TEST_F(PlayerStates, OnceASecondTheCameraTakesTheSideOfTheNearestPlace) {
    auto place = std::make_shared<NearbyPlace>(_scene.CreateObject("Room").GetTransform());
    place->CameraAngleSign = -1;
    _manager->Entities.push_back(place);
    Idle();
    // 61 frames pass the one second mark once; the 60 further down reach the next check.
    Frames(61);
    EXPECT_EQ(_rig->Sign(), -1);
    // One unit beyond EntityRadius from the player at the origin, so no place is near and the sign
    // falls back to 0.
    place->Transform().SetPosition({_config->EntityRadius + 1, 0, 0});
    Frames(60);
    EXPECT_EQ(_rig->Sign(), 0);
}

TEST_F(PlayerStates, DisposingLeavesTheStateAndItsSubscriptions) {
    auto zone = Zone(ItemType::Clean, 1);
    _manager->AddItem(zone);
    Idle();
    _player->Dispose();
    // Cleaning had taken the zone out of the registry, so finding it there shows that disposing
    // ran the state's exit.
    EXPECT_TRUE(Registered(zone));
    EXPECT_EQ(_timer->TICK().Count(), 0);
    EXPECT_EQ(_manager->ITEM_ADDED.Count(), 0u);
    EXPECT_EQ(StateName(), "");
}

}  // namespace
