/*
 * Checks the easing curves and the tweener that applies them to transforms, UI positions, plain
 * floats and delayed calls. The fixture's engine advances 1/60 s per frame, so a duration in
 * seconds turns directly into a frame count: 0.5 s is 30 frames. Tests start tweens, run that many
 * frames and then look at the value reached, the callbacks made and what is still active. Several
 * stop one frame short of the end first, to pin down the moment of completion.
 */
#include "engine/tween/Tweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Ease;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease ease : engine::kEaseValues) {
        SCOPED_TRACE(std::string(engine::EaseName(ease)));
        EXPECT_NEAR(engine::Evaluate(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(engine::Evaluate(ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(engine::Evaluate(ease, -0.5f), 0.0f, 1e-6f);  // clamped
        EXPECT_NEAR(engine::Evaluate(ease, 1.5f), 1.0f, 1e-6f);
    }
}

TEST(Ease, MidpointsAndQuarterPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InOutQuad mirrors itself around the middle: 2 * 0.25² = 0.125 at a quarter and 1 - 2 * 0.25²
    // = 0.875 at three quarters. The Out curves run ahead of linear, as in 1 - 0.5³ = 0.875 for
    // OutCubic, and OutBack is already above 1 halfway.
    const std::vector<Case> cases{
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},      {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutCirc, 0.5f, 0.8660254f},  {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, OutBackOvershootsByItsAmplitude) {
    float peakDefault = 0.0f, peakOne = 0.0f, peakZero = 0.0f;
    // Samples the curve at 101 points and keeps the highest value. The true peak may lie between
    // two samples, hence the wider tolerance for the default amplitude.
    for (int i = 0; i <= 100; ++i) {
        const float t = i / 100.0f;
        peakDefault = std::max(peakDefault, engine::Evaluate(Ease::OutBack, t));
        peakOne = std::max(peakOne, engine::Evaluate(Ease::OutBack, t, 1.0f));
        peakZero = std::max(peakZero, engine::Evaluate(Ease::OutBack, t, 0.0f));
    }
    EXPECT_NEAR(peakDefault, 1.1f, 2e-3f);  // the classic 10 % overshoot
    EXPECT_GT(peakOne, 1.0f);
    EXPECT_LT(peakOne, peakDefault);
    EXPECT_NEAR(peakZero, 1.0f, 1e-6f);  // no overshoot: a cubic ease-out
}

// Members are initialized in the order they are declared, and the three references are taken from
// the engine, so the engine must stay first.
struct TweenerTest : ::testing::Test {
    engine::Engine engine;  // virtual clock, 1/60 s per frame
    engine::Tweener& tweener = engine.GetTweener();
    engine::Scene& scene = engine.CreateScene("Tweens");
    engine::GameObject& object = scene.CreateObject("Sprite");

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame();
    }
};

TEST_F(TweenerTest, MovesOverItsDurationAndCallsBackOnceAtTheEnd) {
    object.GetTransform().SetPosition({0, 0, 0});
    int completions = 0;
    tweener.Move(object.GetTransform(), {6, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    // 30 frames are 0.5 s, half the duration, so the linear move stands at x = 3.
    Frames(30);
    EXPECT_NEAR(object.GetTransform().Position().x, 3.0f, 1e-3f);
    EXPECT_EQ(completions, 0);
    Frames(30);
    // Compared exactly: the last step must land on the target itself, not on a sum of rounded
    // steps.
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(6, 0, 0));
    EXPECT_EQ(completions, 1);
    Frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweener.ActiveCount(), 0u);
}

TEST_F(TweenerTest, TheStartValueIsReadAtTheFirstStepAndGameTimeScalesIt) {
    int done = 0;
    tweener.Scale(object.GetTransform(), 2.5f, 0.5f).OnComplete([&] { ++done; });
    object.GetTransform().SetLocalScale(glm::vec3(0.0f));  // set after creating, as a pool does
    // At half speed the 0.5 s of game time take 60 frames. After 59 frames only about 0.492 s have
    // passed, so the tween is still running.
    engine.GetTime().SetTimeScale(0.5f);
    Frames(59);
    EXPECT_EQ(done, 0);
    EXPECT_GT(object.GetTransform().LocalScale().x, 2.0f);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(2.5f));
}

TEST_F(TweenerTest, OneAxisAndAnchoredPositionsAndFloats) {
    object.GetTransform().SetPosition({1, 2, 3});
    tweener.MoveY(object.GetTransform(), 10.0f, 0.5f);
    auto& child = object.CreateChild("Label");
    auto& rect = child.AddComponent<engine::RectTransform>();
    tweener.AnchorPosition(rect, {40, -20}, 0.25f).SetEase(Ease::OutCubic);
    float value = 0.0f;
    tweener.Float(object, 1.0f, 3.0f, 0.5f, [&](float v) { value = v; });
    // Ends the two tweens of 0.5 s; the anchored one was through after 15 frames and must keep its
    // final value. MoveY changes y alone, so x = 1 and z = 3 remain.
    Frames(30);
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(1, 10, 3));
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(40, -20));
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenerTest, KillByTargetStopsWithoutCallingBack) {
    auto& other = scene.CreateObject("Other");
    int completions = 0;
    tweener.Move(object.GetTransform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    tweener.Scale(object.GetTransform(), 2.0f, 1.0f).OnComplete([&] { ++completions; });
    // Adds 10 instead of 1, so the total shows which callbacks ran: exactly 10 means this one once
    // and neither of the killed ones.
    auto& kept = tweener.Move(other.GetTransform(), {1, 0, 0}, 0.5f).OnComplete([&] { completions += 10; });
    // The id is copied so that the later check asks the tweener by value and does not touch the
    // tween.
    const uint64_t keptId = kept.Id();
    Frames(10);
    const glm::vec3 stoppedAt = object.GetTransform().Position();
    // Returns how many tweens it stopped: the move and the scale of this object, but not the move
    // of the other.
    EXPECT_EQ(tweener.Kill(object.GetTransform()), 2);
    EXPECT_FALSE(tweener.IsTweening(object));
    EXPECT_TRUE(tweener.IsActive(keptId));
    Frames(60);
    EXPECT_EQ(object.GetTransform().Position(), stoppedAt);
    EXPECT_EQ(completions, 10);
}

TEST_F(TweenerTest, ATweenWhoseObjectIsDestroyedEndsWithoutCallingBack) {
    int completions = 0;
    tweener.Move(object.GetTransform(), {5, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    Frames(5);
    // From the end of the next frame the fixture's object reference is dead, so only the count and
    // the tweener are looked at afterwards.
    engine.Destroy(object);
    Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweener.ActiveCount(), 0u);
}

TEST_F(TweenerTest, ACompletionMayChainTheNextTween) {
    std::vector<int> order;
    tweener.Move(object.GetTransform(), {1, 0, 0}, 0.1f).OnComplete([&] {
        order.push_back(1);
        // Starts a tween from within a completion, while the tweener is still working through the
        // frame. Each move takes about 6 frames, so 20 cover both with some to spare.
        tweener.Move(object.GetTransform(), {1, 1, 0}, 0.1f).OnComplete([&] { order.push_back(2); });
    });
    Frames(20);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(1, 1, 0));
}

// Delay needs a component as its owner; this one has no behaviour of its own.
struct Owner : engine::Component {};

TEST_F(TweenerTest, DelayedCallsRunAfterTheirTimeUnlessTheOwnerWentAway) {
    auto& owner = object.AddComponent<Owner>();
    auto& leaving = scene.CreateObject("Leaving").AddComponent<Owner>();
    auto& hidden = scene.CreateObject("Hidden").AddComponent<Owner>();
    std::vector<std::string> calls;
    tweener.Delay(owner, 0.5f, [&] { calls.push_back("owner"); });
    tweener.Delay(leaving, 0.5f, [&] { calls.push_back("destroyed"); });
    tweener.Delay(hidden, 0.5f, [&] { calls.push_back("deactivated"); });
    Frames(10);
    engine.Destroy(leaving.GetGameObject());
    hidden.GetGameObject().SetActive(false);
    hidden.GetGameObject().SetActive(true);  // back at once: the call is still gone
    // Together with the 10 frames before, this makes 29 of the 30 frames in 0.5 s, so not even the
    // surviving call may have run.
    Frames(19);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"owner"}));

    object.SetActive(false);
    // A delay asked for while its owner is inactive is dropped, and activating the object
    // afterwards does not bring it back. 20 frames are well past the 0.1 s.
    tweener.Delay(owner, 0.1f, [&] { calls.push_back("inactive"); });
    object.SetActive(true);
    Frames(20);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(tweener.PendingDelays(), 0u);
}

}  // namespace
