/*
 * Drives the on-screen joystick with made-up pointer events and key states and checks its
 * direction, its touched state and what is drawn. Pointer events go straight to the joystick and
 * take effect at once, while keys are set on the event system and need a frame to be read. Finger
 * 0 is the one that steers. Directions are measured from where it went down, with 60 ring units as
 * full deflection.
 */
#include "world/Joystick.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"

namespace {

// The position is absolute and the delta is the way since the last event; callers have to keep the
// two consistent.
engine::PointerEventData Pointer(int id, glm::vec2 position, glm::vec2 delta) {
    engine::PointerEventData event;
    event.PointerId = id;
    event.Position = position;
    event.Delta = delta;
    return event;
}

class JoystickInput : public ::testing::Test {
protected:
    JoystickInput() : _scene(_engine.CreateScene("Boot")) {
        engine::GameObject& area = _scene.CreateObject("InputArea");
        _joystick = &area.AddComponent<game::Joystick>();
        _ring = &area.CreateChild("Ring");
        // The knob is a child of the ring, so its local position is its offset from the ring's
        // centre.
        _knob = &_ring->CreateChild("Knob");
        _joystick->_background = _ring;
        _joystick->_handle = _knob;
        // Allows drawing but shows nothing yet: the ring waits for a touch, as StartsHidden
        // checks.
        _joystick->JoystickVisibility(true);
        _engine.Frame();
    }

    // The first finger goes down at `start` and drags to `offset` from there.
    void Drag(glm::vec2 offset, glm::vec2 start = {400, 700}) {
        // A press followed by a single move, without a release. Tests that need the finger lifted
        // send OnPointerUp themselves.
        _joystick->OnPointerDown(Pointer(0, start, {0, 0}));
        _joystick->OnDrag(Pointer(0, start + offset, offset));
    }

    glm::vec3 KnobOffset() const { return _knob->GetTransform().LocalPosition(); }

    engine::Engine _engine;
    engine::Scene& _scene;
    game::Joystick* _joystick = nullptr;
    engine::GameObject* _ring = nullptr;
    engine::GameObject* _knob = nullptr;
};

TEST_F(JoystickInput, StartsHidden) {
    EXPECT_FALSE(_ring->ActiveSelf());
    EXPECT_FALSE(_knob->ActiveSelf());
    EXPECT_FALSE(_joystick->IsTouched());
}

TEST_F(JoystickInput, TheRingAppearsWhereTheFingerTouchesDownAndAStillFingerDoesNotSteer) {
    int touches = 0;
    _joystick->ON_FIRST_TOUCH.Add([&] { ++touches; });
    _joystick->OnPointerDown(Pointer(0, {400, 700}, {0, 0}));
    _joystick->OnDrag(Pointer(0, {400, 700}, {0, 0}));
    // The press and the still drag together announce one first touch, not two.
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(_ring->ActiveSelf());
    EXPECT_EQ(_ring->GetTransform().Position(), glm::vec3(400, 700, 0));
    // The ring is visible already, but being touched means steering, and the finger has not moved.
    EXPECT_FALSE(_joystick->IsTouched());

    // A tremble inside the dead zone does not steer either.
    _joystick->OnDrag(Pointer(0, {404, 703}, {4, 3}));
    // The move of (4, 3) is 5 pixels long.
    EXPECT_FALSE(_joystick->IsTouched());
}

TEST_F(JoystickInput, ATouchDownOneFarMoveAndAHoldSteersForTheWholeHold) {
    _joystick->OnPointerDown(Pointer(0, {400, 700}, {0, 0}));
    _engine.Frame();
    _joystick->OnDrag(Pointer(0, {450, 700}, {50, 0}));
    // No further events arrive during these 30 frames, as with a finger held still. The direction
    // has to last without them.
    for (int frame = 0; frame < 30; ++frame) {
        _engine.Frame();
        ASSERT_TRUE(_joystick->IsTouched()) << "frame " << frame;
        // 50 pixels of the 60 that make a full push.
        ASSERT_NEAR(_joystick->Horizontal(), 50.0f / 60.0f, 1e-5f) << "frame " << frame;
        ASSERT_NEAR(_joystick->Vertical(), 0.0f, 1e-5f);
    }
    EXPECT_EQ(_ring->GetTransform().Position(), glm::vec3(400, 700, 0));

    // Back over the centre the finger still holds the stick, but pushes nowhere.
    _joystick->OnDrag(Pointer(0, {402, 700}, {-48, 0}));
    EXPECT_TRUE(_joystick->IsTouched());
    // Two pixels from the centre is inside the dead zone, so the push is zero although the stick
    // stays held.
    EXPECT_FLOAT_EQ(_joystick->Horizontal(), 0.0f);
}

TEST_F(JoystickInput, TheKnobIsHeldWithinTheRingAndItsOffsetIsTheDirection) {
    const struct {
        glm::vec2 offset;
        float h, v;
        glm::vec2 knob;
    } cases[] = {
        {{200, 0}, 1, 0, {60, 0}},
        {{0, 30}, 0, 0.5f, {0, 30}},
        {{-15, 0}, -0.25f, 0, {-15, 0}},
        {{300, 300}, std::sqrt(0.5f), std::sqrt(0.5f), {60 * std::sqrt(0.5f), 60 * std::sqrt(0.5f)}},
    };
    for (const auto& c : cases) {
        Drag(c.offset);
        EXPECT_TRUE(_joystick->IsTouched());
        EXPECT_TRUE(_ring->ActiveSelf());
        // The ring stays where the finger went down, even when the finger travels far beyond the
        // rim.
        EXPECT_EQ(_ring->GetTransform().Position(), glm::vec3(400, 700, 0));
        EXPECT_NEAR(_joystick->Horizontal(), c.h, 1e-5f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(_joystick->Vertical(), c.v, 1e-5f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(KnobOffset().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(KnobOffset().y, c.knob.y, 1e-3f);
        // The release comes from a different position, which must not change the direction checked
        // below.
        _joystick->OnPointerUp(Pointer(0, {0, 0}, {0, 0}));
        EXPECT_FALSE(_joystick->IsTouched());
        EXPECT_FALSE(_ring->ActiveSelf());
        EXPECT_NEAR(_joystick->Horizontal(), c.h, 1e-5f) << "the direction outlives the release";
    }
}

TEST_F(JoystickInput, TheKnobTravelIsMeasuredInTheRingsOwnUnits) {
    _ring->GetTransform().SetLocalScale(glm::vec3(0.5f));
    Drag({40, 0});  // 40 pixels are 80 of the ring's units: past the rim
    EXPECT_FLOAT_EQ(_joystick->Horizontal(), 1.0f);
    // The knob stops at 60 of the ring's units, which are 30 pixels at half scale.
    EXPECT_NEAR(_knob->GetTransform().Position().x - _ring->GetTransform().Position().x, 30.0f, 1e-3f);
}

TEST_F(JoystickInput, ASecondFingerNeitherSteersNorEndsTheFirstFingersSteering) {
    // Finger 1 comes alone here, so it is ignored for its number and not because another finger is
    // already down.
    _joystick->OnPointerDown(Pointer(1, {400, 700}, {0, 0}));
    _joystick->OnDrag(Pointer(1, {500, 700}, {100, 0}));
    EXPECT_FALSE(_joystick->IsTouched());

    Drag({0, 60});
    _joystick->OnDrag(Pointer(1, {100, 100}, {-60, 0}));
    _joystick->OnPointerUp(Pointer(1, {100, 100}, {0, 0}));
    EXPECT_TRUE(_joystick->IsTouched());
    // Finger 1 moved left and was lifted; the direction is still finger 0's push straight up, 60
    // of 60.
    EXPECT_FLOAT_EQ(_joystick->Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(_joystick->Vertical(), 1.0f);
}

// The flag affects the drawing alone: the same drag still gives a full push.
TEST_F(JoystickInput, WithTheVisibilityFlagOffItSteersWithoutBeingDrawn) {
    _joystick->JoystickVisibility(false);
    Drag({60, 0});
    EXPECT_TRUE(_joystick->IsTouched());
    EXPECT_FLOAT_EQ(_joystick->Horizontal(), 1.0f);
    EXPECT_FALSE(_ring->ActiveSelf());
    EXPECT_FALSE(_knob->ActiveSelf());
}

TEST_F(JoystickInput, DisablingLetsGoOfTheTouchAndIgnoresInputUntilEnabled) {
    Drag({60, 0});
    _joystick->SetEnabled(false);
    EXPECT_FALSE(_joystick->IsTouched());
    EXPECT_FALSE(_ring->ActiveSelf());
    // A complete press and drag while disabled, to show that new touches are refused and not
    // merely the old one dropped.
    Drag({60, 0});
    EXPECT_FALSE(_joystick->IsTouched());
    _joystick->SetEnabled(true);
    // No release was sent since the first drag, so this also shows that disabling left no finger
    // behind to block a new press.
    Drag({0, -60});
    EXPECT_TRUE(_joystick->IsTouched());
    EXPECT_FLOAT_EQ(_joystick->Vertical(), -1.0f);
}

TEST_F(JoystickInput, TheArrowKeysAndWasdSteerWhileHeld) {
    engine::EventSystem& input = _engine.GetEventSystem();
    input.SetKeyDown(engine::Key::W, true);
    input.SetKeyDown(engine::Key::Right, true);
    _engine.Frame();
    EXPECT_TRUE(_joystick->IsTouched());
    // Up and right together would be (1, 1); the direction is scaled to length 1, so a diagonal is
    // no faster than a straight push.
    EXPECT_NEAR(_joystick->Horizontal(), std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(_joystick->Vertical(), std::sqrt(0.5f), 1e-5f);
    EXPECT_FALSE(_ring->ActiveSelf());

    // A finger takes over from the keys.
    Drag({-60, 0});
    // The frame reads the keys again while W and Right are still down, and the finger's direction
    // has to survive that.
    _engine.Frame();
    EXPECT_FLOAT_EQ(_joystick->Horizontal(), -1.0f);
    _joystick->OnPointerUp(Pointer(0, {0, 0}, {0, 0}));

    input.SetKeyDown(engine::Key::W, false);
    input.SetKeyDown(engine::Key::Right, false);
    // The released keys are noticed in this frame; with the finger gone as well, nothing steers
    // any more.
    _engine.Frame();
    EXPECT_FALSE(_joystick->IsTouched());
}

}  // namespace
