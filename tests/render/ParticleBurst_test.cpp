/*
 * Steps an engine by 0.1 virtual seconds a frame and checks when a burst plays, restarts, runs out
 * and stops.
 */
#include "engine/render/ParticleBurst.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

TEST(ParticleBurst, PlaysForItsDurationFromEachPlay) {
    Engine engine(EngineOptions{.virtualClock = true, .frameStep = 0.1});
    auto& burst = engine.CreateScene("test").CreateObject("Sparkles").AddComponent<ParticleBurst>();
    burst.Duration = 0.5f;
    EXPECT_FALSE(burst.IsPlaying());
    engine.Frame();
    burst.Play();
    EXPECT_TRUE(burst.IsPlaying());
    for (int frame = 0; frame < 3; ++frame) engine.Frame();
    EXPECT_NEAR(burst.Elapsed(), 0.3f, 1e-3f);
    burst.Play();  // again: from the start
    EXPECT_NEAR(burst.Elapsed(), 0.0f, 1e-3f);
    // Six frames make 0.6 seconds, clearly past the duration of 0.5; five would land right on the
    // limit, where rounding decides.
    for (int frame = 0; frame < 6; ++frame) engine.Frame();
    EXPECT_FALSE(burst.IsPlaying());
    // The restart in the middle of the first burst counts as a play of its own.
    EXPECT_EQ(burst.PlayCount(), 2);
    burst.Play();
    burst.Stop();
    EXPECT_FALSE(burst.IsPlaying());
}

}  // namespace
}  // namespace engine
