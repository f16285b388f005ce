/*
 * Checks when pressing an object starts a scale tween, and how the scale moves while held and
 * after release. The pointer handlers are called directly rather than through pointer events, and
 * the tweener is asked whether it works on the object; frames are run where the final scale
 * matters.
 */
#include "hud/ButtonAnimation.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

void RunFor(engine::Engine& engine, double seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 0.1 s at a step of 1/60 s gives 6.5, cut to 6,
    // and a quotient a hair below 6 still gives 6.
    const int frames = static_cast<int>(seconds / engine.Options().frameStep + 0.5);
    for (int i = 0; i < frames; ++i) engine.Frame();
}

TEST(ButtonAnimationRule, AButtonAnimatesWhileInteractableAndAnObjectWithoutOneByTheFlag) {
    struct Case {
        bool hasButton;
        bool interactable;
        bool dependsOnInteractability;
        bool animates;
    };
    const Case cases[] = {
        {true, true, true, true},    {true, true, false, true},
        {true, false, true, false},  {true, false, false, false},  // with a button the flag plays no part
        {false, false, true, false}, {false, false, false, true},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so a tween left from the last one cannot be counted.
        engine::Engine engine;
        engine::GameObject& object = engine.CreateScene("Boot", 0).CreateObject("Button");
        object.AddComponent<engine::RectTransform>();
        // Without a button nothing carries the interactable value, so that column has no effect in
        // the last two cases.
        if (c.hasButton) object.AddComponent<engine::Button>().Interactable = c.interactable;
        auto& animation = object.AddComponent<ui::ButtonAnimation>();
        animation._depensOnInteactability = c.dependsOnInteractability;

        animation.OnPointerDown({});
        EXPECT_EQ(engine.GetTweener().IsTweening(object), c.animates)
            << "button " << c.hasButton << " interactable " << c.interactable << " depends "
            << c.dependsOnInteractability;
    }
}

TEST(ButtonAnimationPress, SqueezesWhileHeldAndSpringsBackOnRelease) {
    engine::Engine engine;
    engine::GameObject& object = engine.CreateScene("Boot", 0).CreateObject("Button");
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Button>();
    auto& animation = object.AddComponent<ui::ButtonAnimation>();
    animation._toScaleIn = 0.8f;

    animation.OnPointerDown({});
    RunFor(engine, 0.1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().z, 0.8f);

    // Released half-way through a fresh press: the press tween is dropped, not finished later.
    animation.OnPointerDown({});
    animation.OnPointerUp({});
    // One tween, the release's: had the press tween stayed, there would be two pulling at the same
    // scale.
    EXPECT_EQ(engine.GetTweener().ActiveCount(), 1u);
    RunFor(engine, 0.2);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().y, 1.0f);
    EXPECT_FALSE(engine.GetTweener().IsTweening(object));
}

TEST(ButtonAnimationPress, WithoutARectangleNothingMoves) {
    engine::Engine engine;
    engine::GameObject& object = engine.CreateScene("Boot", 0).CreateObject("Plain");
    auto& animation = object.AddComponent<ui::ButtonAnimation>();
    // With the flag off an object without a button would animate, so the missing RectTransform is
    // what stops the tween here.
    animation._depensOnInteactability = false;
    animation.OnPointerDown({});
    EXPECT_FALSE(engine.GetTweener().IsTweening(object));
}

}  // namespace
