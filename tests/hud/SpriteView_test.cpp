/*
 * Follows one SpriteView flight on the engine's virtual clock, from the swell at the intro point
 * to the landing at the target. The test steps frames up to chosen moments and checks scale,
 * position and how often ON_MOVE_COMPLETE was raised.
 */
#include "hud/SpriteView.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace {

// Adding 0.5 rounds to the nearest frame count, so 0.9 s at 1/60 s gives 54 frames even if the
// division falls just short.
void RunFor(engine::Engine& engine, double seconds) {
    const int frames = static_cast<int>(seconds / engine.Options().frameStep + 0.5);
    for (int i = 0; i < frames; ++i) engine.Frame();
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(SpriteViewFlight, SwellsToTheIntroPointThenLandsAtTheTargetAndSaysSoOnce) {
    engine::Engine engine;  // virtual clock, 1/60 s per frame
    engine::GameObject& object = engine.CreateScene("Boot", 0).CreateObject("Sprite");
    auto& rect = object.AddComponent<engine::RectTransform>();
    auto& sprite = object.AddComponent<ui::SpriteView>();
    sprite._rectTransform = &rect;
    int landed = 0;
    ui::SpriteView* landedView = nullptr;
    sprite.ON_MOVE_COMPLETE.Add([&](ui::SpriteView& view) {
        ++landed;
        landedView = &view;
    });

    const glm::vec3 intro(100.0f, 200.0f, 0.0f), target(540.0f, 1800.0f, 0.0f);
    sprite.DoIntroAnimation(intro, target);

    RunFor(engine, 0.5);  // the swell (0.375 s) is over, the drift (0.75 s) is not
    ExpectNear(object.GetTransform().LocalScale(), glm::vec3(2.5f));
    RunFor(engine, 0.3);  // the drift has ended and the flight begun
    EXPECT_EQ(landed, 0);

    RunFor(engine, 0.9);  // 1.70 s in all: still in the air
    EXPECT_EQ(landed, 0);
    // Brings the total to 1.80 s, just past the landing, so the event is pinned between 1.70 s and
    // here.
    RunFor(engine, 0.1);  // past 1.75 s
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(landedView, &sprite);
    ExpectNear(object.GetTransform().Position(), target);
    ExpectNear(object.GetTransform().LocalScale(), glm::vec3(1.0f));

    // Another second of frames proves the landing is not announced again.
    RunFor(engine, 1.0);
    EXPECT_EQ(landed, 1);
}

}  // namespace
