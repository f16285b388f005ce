/*
 * Drives figures through their states frame by frame and checks position, animation, navigation
 * agent and events at each turn. A test builds a figure with Guest, puts it in a state with
 * SwitchToState, advances time with Step and asks for the current state with IsIn. From there the
 * states hand over by themselves: a plain walk ends in idling, a walk to a cabin in the stay
 * there, and the stay in the walk to removal. Step counts frames of 1/60 s, which is what the
 * frame numbers in the tests are worked out from.
 */
#include "level/unit/UnitStates.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/nav/NavigationAgent.h"
#include "level/LevelFixture.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/toilet/ToiletController.h"
#include "level/unit/UnitController.h"
#include "level/unit/UnitView.h"
#include "support/EventSpy.h"

namespace level::testing {
namespace {

// Guests walk at 6 m/s here, which is 0.1 m per frame. The spawn point at z = 10 also serves as
// the exit that leaving guests walk to.
class Guests : public LevelFixture {
protected:
    Guests() {
        _config->CustomerWalkSpeed = 6.0f;
        engine::GameObject& spawn = _root.CreateChild("Spawn");
        spawn.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
        _levelView->_unitSpawnPoint = &spawn.GetTransform();
    }
    ~Guests() override {
        // Runs before the base fixture is torn down, so the units go while their figures and
        // context still exist. A guest that a test has already disposed of gets a second call
        // here, which Dispose has to bear.
        for (const auto& unit : _units) unit->Dispose();
    }

    // A figure as the guest template makes it: agent, view, and an animated body.
    std::shared_ptr<UnitController> Guest(const glm::vec3& position,
                                          config::UnitSexType sex = config::UnitSexType::Male) {
        engine::GameObject& figure = _root.CreateChild("Guest");
        auto& agent = figure.AddComponent<engine::NavigationAgent>();
        auto& view = figure.AddComponent<UnitView>();
        engine::GameObject& body = figure.CreateChild("Body");
        view._animator = &body.AddComponent<engine::Animator>();
        view._localTransform = &body.GetTransform();
        view._navigationAgent = &agent;
        view._sex = sex;
        Wake();
        _engine.ResumeLifecycle(figure);
        auto unit = std::make_shared<UnitController>(view, 3, _context);
        view.SetPosition(position);
        _units.push_back(unit);
        return unit;
    }

    template <class TState>
    static bool IsIn(const UnitController& unit) {
        // The cast also succeeds for classes derived from TState. A guest on its way to a cabin
        // therefore counts as being in UnitWalkState too, and that test uses the same cast to read
        // the end of its walk.
        return std::dynamic_pointer_cast<TState>(unit.CurrentState()) != nullptr;
    }

    std::vector<std::shared_ptr<UnitController>> _units;
};

TEST_F(Guests, TakeTheirLookIndexAndTheGuestWalkingSpeed) {
    const auto guest = Guest({0, 0, 0});
    EXPECT_EQ(guest->View().Index, 3);
    EXPECT_FLOAT_EQ(guest->Model()->WalkSpeed, 6.0f);
    EXPECT_FLOAT_EQ(guest->Model()->RotateSpeed, _config->PlayerRotationSpeed);
    EXPECT_FLOAT_EQ(guest->View().NavigationAgent()->Speed(), 6.0f);
    EXPECT_EQ(guest->Area, 0);
}

TEST_F(Guests, AWalkEndsOnlyWithinFiveCentimetresOfItsEnd) {
    // The agent is held still, so only where the figure stands decides.
    const std::pair<float, bool> cases[] = {{0.0f, true}, {0.049f, true}, {0.051f, false}, {3.0f, false}};
    // The cases straddle the limit of 0.05 m: 0.049 must end the walk and 0.051 must not.
    for (const auto& [distance, ends] : cases) {
        const auto guest = Guest({distance, 0, 0});
        guest->SwitchToState(std::make_shared<UnitWalkState>(glm::vec3(0.0f)));
        guest->View().NavigationAgent()->SetSpeed(0.0f);
        // Two seconds are plenty, so a walk still going afterwards is held up by its distance and
        // not by a lack of time.
        Step(120);
        EXPECT_EQ(IsIn<UnitIdleState>(*guest), ends) << "at " << distance;
        EXPECT_EQ(IsIn<UnitWalkState>(*guest), !ends) << "at " << distance;
        EXPECT_EQ(guest->View().NavigationAgent()->Enabled(), !ends) << "standing switches the agent off";
        guest->Dispose();
    }
}

TEST_F(Guests, WalkToTheirPointAndStand) {
    const auto guest = Guest({0, 0, 10});
    guest->SwitchToState(std::make_shared<UnitWalkState>(glm::vec3(3, 0, 6)));
    EXPECT_EQ(guest->View().Animator()->State(), "Walk");
    EXPECT_FLOAT_EQ(guest->View().Animator()->LayerWeight(1), 0.0f);
    // From (0, 0, 10) to (3, 0, 6) is 5 m, about 50 frames at 0.1 m each, so 90 leave room to
    // spare.
    Step(90);
    EXPECT_TRUE(IsIn<UnitIdleState>(*guest));
    // The walk ends within the reach distance, so the figure need not stand exactly on the point.
    EXPECT_LE(glm::distance(guest->View().Position(), glm::vec3(3, 0, 6)), UnitWalkState::kReachDistance);
    EXPECT_EQ(guest->View().Animator()->State(), "Idle");
}

TEST_F(Guests, AFemaleFigureIdlesWithItsOwnIdleButWalksWithTheCommonWalk) {
    const auto guest = Guest({0, 0, 0}, config::UnitSexType::Female);
    guest->SwitchToState(std::make_shared<UnitIdleState>());
    EXPECT_EQ(guest->View().Animator()->State(), "IdleFemale");
    guest->SwitchToState(std::make_shared<UnitWalkState>(glm::vec3(0, 0, 5)));
    EXPECT_EQ(guest->View().Animator()->State(), "Walk");
    // No frame has passed since the switch, so the state time is still the offset the walk was
    // started at. Only its range is checked, not a value.
    const float offset = guest->View().Animator()->StateTime();
    EXPECT_GE(offset, 0.0f);
    EXPECT_LE(offset, 1.0f);
}

TEST_F(Guests, LeaveForTheExitAndAskToBeRemovedThere) {
    const auto guest = Guest({0, 0, 0});
    // A value other than -1, so that the check below proves the switch itself cleared it.
    guest->Area = 2;
    testsupport::EventSpy removed(guest->ON_REMOVE);
    guest->SwitchToState(std::make_shared<UnitWalkToRemoveState>(UnitSpawnPosition(*_levelView)));
    EXPECT_EQ(guest->Area, -1);
    // The exit is 10 m away, about 100 frames. At frame 30 the event must not have come, at frame
    // 120 it must have.
    Step(30);
    EXPECT_FALSE(removed.Heard());
    Step(90);
    ASSERT_TRUE(removed.Heard());
    EXPECT_EQ(removed.Values().front(), guest.get());
}

TEST_F(Guests, AReceptionistStandsAtTheDeskFacingTheHall) {
    const auto receptionist = Guest({2, 0, 3});
    receptionist->SwitchToState(std::make_shared<UnitReceptionState>());
    EXPECT_FALSE(receptionist->View().NavigationAgent()->Enabled());
    EXPECT_EQ(receptionist->View().Animator()->State(), "Reception");
    EXPECT_NEAR(receptionist->View().Euler().y, 180.0f, 1e-3f);
    Step(10);
    // Compared without tolerance, since nothing may move the figure at all.
    EXPECT_EQ(receptionist->View().Position(), glm::vec3(2, 0, 3));
}

TEST_F(Guests, UseAToiletCabinOpeningItsDoorOnTheWayAndClosingItBehindThem) {
    engine::GameObject& cabinObject = _root.CreateChild("Cabin");
    cabinObject.GetTransform().SetPosition({6, 0, 0});
    auto& cabinView = cabinObject.AddComponent<ItemToiletCabineView>();
    cabinView._unitAngle = 90.0f;
    cabinView._door = &cabinObject.CreateChild("Door").GetTransform();
    cabinView._customerPosition = &cabinObject.CreateChild("Seat").GetTransform();
    // The seat is raised to y = 0.4 so that the end of the walk, expected at y = 0, shows the
    // height being dropped.
    cabinView._customerPosition->SetPosition({6, 0.4f, 1});
    auto cabin = std::make_shared<ItemToiletController>(
        cabinObject.GetTransform(), 0.5f, ItemType::DropInventory, cabinView, "Hotel1WC0DropInventory0", 1);
    cabin->StayDuration = 0.5f;
    auto toilet = std::make_shared<ToiletController>(
        cabinObject.GetTransform(), std::make_shared<ToiletModel>("Hotel1WC0", 0),
        std::vector<std::shared_ptr<ItemToiletController>>{cabin});
    int left = 0;
    cabin->UNIT_LEFT_TOILET_CABINE.Add([&](ItemController*) { ++left; });
    const auto doorYaw = [&] { return cabinView._door->LocalEulerAngles().y; };

    const auto guest = Guest({-2, 0, 1});
    guest->SwitchToState(std::make_shared<UnitWalkToCabineState>(toilet, cabin));
    EXPECT_FALSE(toilet->IsCabineFree(*cabin)) << "taken as the guest sets out";
    auto walk = std::dynamic_pointer_cast<UnitWalkState>(guest->CurrentState());
    EXPECT_EQ(walk->EndPosition(), glm::vec3(6, 0, 1)) << "cabins are walked to at floor height";
    Step(50);  // 5 m of the 8 m walked
    EXPECT_NEAR(doorYaw(), 0.0f, 1e-3f);
    // After 70 frames 7 m are walked and 1 m is left, so the door must have swung fully open by
    // now.
    Step(20);  // within 2 m of the seat
    EXPECT_NEAR(doorYaw(), 110.0f, 1e-3f);

    // The exact frame of arrival is left open, so frames run one at a time until the state
    // changes. The limit of 60 keeps a guest that never arrives from hanging the test.
    for (int frame = 0; frame < 60 && !IsIn<UnitInToiletCabineState>(*guest); ++frame) Step();
    ASSERT_TRUE(IsIn<UnitInToiletCabineState>(*guest));
    EXPECT_NEAR(doorYaw(), 0.0f, 1e-3f) << "closed on entering";
    EXPECT_NEAR(guest->View().Euler().y, 90.0f, 1e-3f);
    EXPECT_EQ(guest->View().Animator()->State(), AnimationTypeName(cabinView.UnitAnimationType()));
    EXPECT_FALSE(guest->View().NavigationAgent()->Enabled());

    int frames = 0;
    for (; left == 0 && frames < 120; ++frames) Step();
    // Half a second is 30 frames; the one frame of tolerance allows for how the time adds up in
    // steps.
    EXPECT_NEAR(frames, 30, 1) << "the stay is the cabin's 0.5 s";
    EXPECT_EQ(left, 1);
    // No frame is stepped after the event, so the guest must already be leaving and the door
    // already be open when the loop ends.
    EXPECT_TRUE(IsIn<UnitWalkToRemoveState>(*guest));
    EXPECT_NEAR(doorYaw(), 110.0f, 1e-3f) << "open on leaving";
    // These 115 frames are about 1.92 s and the ten after them make about 2.08 s, so the two
    // checks enclose the closing at 2 s.
    Step(115);
    EXPECT_NEAR(doorYaw(), 110.0f, 1e-3f);
    Step(10);
    EXPECT_NEAR(doorYaw(), 0.0f, 1e-3f) << "closed 2 s after the guest left";
}

TEST_F(Guests, RandomCharactersWearOneOfTheirBodies) {
    // Keeps the components from starting until ResumeLifecycle below. Without it the choice of a
    // body could run while CharacterList is still empty.
    engine::Engine::LifecycleSuspension hold(_engine);
    engine::GameObject& figure = _root.CreateChild("Figure");
    auto& view = figure.AddComponent<UnitView>();
    auto& characters = figure.AddComponent<RandomCharacters>();
    characters.unitView = &view;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& body = figure.CreateChild("Body" + std::to_string(i));
        body.AddComponent<engine::Animator>();
        // All bodies start hidden, so one found active afterwards is the one that was chosen.
        body.SetActive(false);
        characters.CharacterList.push_back(&body);
    }
    Wake();
    _engine.ResumeLifecycle(figure);
    int worn = -1;
    for (int i = 0; i < 3; ++i) {
        if (!characters.CharacterList[static_cast<size_t>(i)]->ActiveSelf()) continue;
        EXPECT_EQ(worn, -1) << "only one body is worn";
        worn = i;
    }
    ASSERT_NE(worn, -1);
    engine::GameObject& body = *characters.CharacterList[static_cast<size_t>(worn)];
    // The view must point at the transform and the animator of the same body, or it would animate
    // a hidden one.
    EXPECT_EQ(view.LocalTransform(), &body.GetTransform());
    EXPECT_EQ(view.Animator(), body.GetComponent<engine::Animator>());
}

}  // namespace
}  // namespace level::testing
