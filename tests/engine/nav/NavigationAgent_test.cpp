/*
 * Walks a figure over small box scenes and checks where its transform ends up, how fast it moves
 * and which way it faces. The tests advance by running frames of one 60th of a second, so the
 * distance or turn per frame can be worked out by hand. The first frame after the floors are added
 * builds the mesh; a destination set earlier gets a straight line until then. The mesh ends about
 * 0.3 m short of floor edges and walls, so positions there are compared with a tolerance, while
 * points inside the floor are compared exactly.
 */
#include "engine/nav/NavigationAgent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/Math.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/FieldReader.h"
#include "engine/nav/NavTestScene.h"
#include "engine/nav/Navigation.h"

namespace {

using engine::NavigationAgent;
using navtest::NavScene;

// Both members refer to objects living in the scene, so a Walker must not outlive its NavScene.
struct Walker {
    engine::GameObject& object;
    NavigationAgent& agent;
};

// The object is placed before the agent is added, so the start position is not itself a move the
// agent would have to judge.
Walker AddWalker(NavScene& nav, const glm::vec3& position, float speed) {
    auto& object = nav.scene.CreateObject("Walker");
    object.GetTransform().SetPosition(position);
    auto& agent = object.AddComponent<NavigationAgent>();
    agent.SetSpeed(speed);
    return {object, agent};
}

// Frames until the agent has no path left, or -1 when `most` frames were not enough.
int FramesToArrive(NavScene& nav, const NavigationAgent& agent, int most) {
    // Counting starts at 1, so a positive result means arrival. The path is tested only after a
    // frame has run, so an agent that had no path to begin with also gives 1.
    for (int frame = 1; frame <= most; ++frame) {
        nav.engine.Frame();
        if (!agent.HasPath()) return frame;
    }
    return -1;
}

TEST(ANavigationAgent, WalksThroughTheGapAndStopsExactlyOnItsDestination) {
    NavScene nav;
    nav.FloorWithWallAndGap();
    Walker walker = AddWalker(nav, {0, 0, -5}, 4.0f);
    nav.engine.Frame();  // builds the mesh

    const glm::vec3 destination(0, 0, 5);
    walker.agent.SetDestination(destination);
    EXPECT_TRUE(walker.agent.HasPath());
    EXPECT_EQ(walker.agent.Destination(), destination);
    const float planned = walker.agent.RemainingDistance();
    // The route must pass the gap, which begins at x = 6; with the figure's 0.3 m radius it
    // crosses near 6.3, and 6.2 leaves some slack. Each half is then at least sqrt(6.2² + 5²) =
    // 7.96 m, about 15.9 m together, against 10 m straight through the wall.
    EXPECT_GT(planned, 2.0f * glm::length(glm::vec2(6.2f, 5)));

    auto& transform = walker.object.GetTransform();
    glm::vec3 previous = transform.Position();
    float walked = 0.0f;
    int frames = 0;
    while (walker.agent.HasPath() && frames < 1000) {
        nav.engine.Frame();
        ++frames;
        const glm::vec3 now = transform.Position();
        const float step = glm::distance(previous, now);
        EXPECT_LE(step, 4.0f / 60.0f + 1e-4f) << "frame " << frames;
        // A change of sign in z marks the one step that crosses the wall line, so x is checked
        // just there.
        if ((previous.z < 0) != (now.z < 0)) {
            EXPECT_GT(now.x, 6.2f) << "crossed the wall at frame " << frames;
        }
        // The arriving frame is left out because its step is only the remainder of the way and may
        // be much shorter than the others.
        if (walker.agent.HasPath() && step > 0) {
            // Short of the speed only in frames that turn a corner.
            EXPECT_LE(glm::length(walker.agent.Velocity()), 4.0f + 1e-3f);
            EXPECT_GT(glm::length(walker.agent.Velocity()), 2.0f);
        }
        walked += step;
        previous = now;
    }
    EXPECT_EQ(transform.Position(), destination) << "exactly, so a 0.05 arrival test holds";
    EXPECT_NEAR(walked, planned, 0.05f) << "frames that turn a corner cut it by a little";
    // At 4 m/s a frame covers 0.067 m, so a 16 m route takes about 240 frames.
    EXPECT_NEAR(frames, planned / (4.0f / 60.0f), 1.0f);
    EXPECT_FLOAT_EQ(walker.agent.RemainingDistance(), 0.0f);

    // One more frame with no path left shows that arrival is stable and the reported velocity
    // drops to zero.
    nav.engine.Frame();
    EXPECT_EQ(transform.Position(), destination) << "it stays";
    EXPECT_EQ(walker.agent.Velocity(), glm::vec3(0.0f));
}

TEST(ANavigationAgent, TurnsItsYawQuicklyTowardsWhereItWalks) {
    NavScene nav;
    nav.Floor("Floor", 0, 0, 20, 20);
    Walker walker = AddWalker(nav, {0, 0, 0}, 2.0f);
    nav.engine.Frame();
    walker.agent.SetDestination({5, 0, 0});  // +X: yaw 90
    nav.engine.Frame();
    const float first = walker.object.GetTransform().EulerAngles().y;
    EXPECT_NEAR(first, 12.0f, 0.01f) << "720 degrees a second, one 60th of a second";
    // At 12 degrees a frame the quarter turn is done in the eighth frame. The surplus frames show
    // that the yaw stops at 90 and does not overshoot, and at 2 m/s the walker is still far from
    // its destination.
    for (int i = 0; i < 10; ++i) nav.engine.Frame();
    EXPECT_NEAR(walker.object.GetTransform().EulerAngles().y, 90.0f, 0.01f);

    walker.agent.SetDestination({5, 0, -5});  // turning back by the shorter way, through 135
    nav.engine.Frame();
    EXPECT_NEAR(walker.object.GetTransform().EulerAngles().y, 102.0f, 0.01f);
}

TEST(ANavigationAgent, WalksAStraightLineWithoutAnyMesh) {
    NavScene nav;
    Walker walker = AddWalker(nav, {0, 1, 0}, 5.0f);
    walker.agent.SetDestination({3, 1, 4});
    nav.engine.Frame();
    // The way is 5 m long and the speed 5 m/s, so one frame covers a 60th of it. The expected
    // point blends start and destination with weights 59/60 and 1/60, which keeps the height at 1.
    EXPECT_TRUE(
        engine::ApproximatelyEqual(walker.object.GetTransform().Position(),
                                   glm::vec3(3, 1, 4) * (1.0f / 60.0f) + glm::vec3(0, 1, 0) * (59.0f / 60)));
    EXPECT_NEAR(walker.agent.RemainingDistance(), 5.0f - 5.0f / 60.0f, 1e-4f);
    const int frames = FramesToArrive(nav, walker.agent, 100);
    // One frame has already been run above, hence the added 1 against the 60 frames of a full
    // second.
    EXPECT_NEAR(frames + 1, 60, 1);
    EXPECT_EQ(walker.object.GetTransform().Position(), glm::vec3(3, 1, 4));
}

TEST(ANavigationAgent, WalksToTheClosestPointWhenTheDestinationIsOffTheMesh) {
    NavScene nav;
    nav.Floor("Floor", 0, 0, 10, 10);
    Walker walker = AddWalker(nav, {0, 0, 0}, 5.0f);
    nav.engine.Frame();
    walker.agent.SetDestination({0, 0, 30});
    ASSERT_GT(FramesToArrive(nav, walker.agent, 200), 0);
    const glm::vec3 end = walker.object.GetTransform().Position();
    // The floor ends at z = 5 and the mesh a radius earlier, at about 4.7.
    EXPECT_NEAR(end.z, 5.0f - 0.3f, 0.2f);
    EXPECT_FLOAT_EQ(end.y, 0.0f);
}

TEST(ANavigationAgent, WhenDisabledDoesNothing) {
    NavScene nav;
    nav.FloorWithWallAndGap();
    Walker walker = AddWalker(nav, {0, 0, -5}, 5.0f);
    nav.engine.Frame();
    walker.agent.SetEnabled(false);
    walker.agent.SetDestination({0, 0, 5});
    auto& transform = walker.object.GetTransform();
    transform.SetPosition({0, 0, 5});  // through the wall, but no agent is looking
    for (int i = 0; i < 10; ++i) nav.engine.Frame();
    EXPECT_EQ(transform.Position(), glm::vec3(0, 0, 5));

    // Enabled again, it takes where it is put before its first step, as a figure from a pool is put
    // at the spawn point, and walks from there.
    walker.agent.SetEnabled(true);
    transform.SetPosition({0, 0, -1});
    walker.agent.SetDestination({0, 0, -3});
    // The limit also shows which start was used. From z = -1 the walk is 2 m, about 24 frames,
    // whereas planning from the old spot beyond the wall would take over 14 m through the gap, and
    // 100 frames cover only 8.3 m.
    ASSERT_GT(FramesToArrive(nav, walker.agent, 100), 0);
    EXPECT_EQ(transform.Position(), glm::vec3(0, 0, -3));
}

TEST(ANavigationAgent, KeepsAFigureMovedByOthersOnTheSurface) {
    NavScene nav;
    nav.FloorWithWallAndGap();
    Walker walker = AddWalker(nav, {0, 0, -2}, 5.0f);
    nav.engine.Frame();
    auto& transform = walker.object.GetTransform();

    // Steered straight at the wall a little each frame, as the player is.
    for (int i = 0; i < 60; ++i) {
        // Sixty pushes add up to 4.8 m, which would carry the figure from z = -2 to 2.8, well past
        // the wall. The agent has no destination here, so its correction must not depend on having
        // a path.
        transform.SetPosition(transform.Position() + glm::vec3(0, 0, 0.08f));
        nav.engine.Frame();
    }
    // The face at -0.1 less the 0.3 m radius gives -0.4, and 0.2 m either way for the mesh's cells
    // gives the range -0.6 to -0.2.
    EXPECT_LT(transform.Position().z, -0.2f + 1e-4f);  // the wall's face is at -0.1
    EXPECT_GT(transform.Position().z, -0.6f);
    EXPECT_FLOAT_EQ(transform.Position().y, 0.0f);
    EXPECT_NEAR(transform.Position().x, 0.0f, 0.1f);  // the outline by the wall is not exactly straight

    // Moves inside the floor are kept exactly.
    transform.SetPosition({1, 0, -3});
    nav.engine.Frame();
    EXPECT_EQ(transform.Position(), glm::vec3(1, 0, -3));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The agent refuses a NaN with an exception, unlike Navigation::MoveAlongSurface, which
    // returns the starting point.
    EXPECT_THROW(walker.agent.SetDestination({nan, 0, 0}), std::invalid_argument);
    EXPECT_THROW(walker.agent.Move({0, nan, 0}), std::invalid_argument);

    // Move slides too; a long jump is a warp onto the mesh, not a slide.
    walker.agent.Move({0, 0, 5});
    EXPECT_LT(transform.Position().z, -0.2f + 1e-4f);
    transform.SetPosition({0, 0, 5});
    nav.engine.Frame();
    EXPECT_EQ(transform.Position(), glm::vec3(0, 0, 5));
    // No frame runs before the checks, so Warp itself has to move the object. The point asked for
    // is above and far beyond the floor, and it lands on the nearest edge, near z = 9.7 at height
    // 0.
    walker.agent.Warp({0, 3, 50});
    EXPECT_NEAR(transform.Position().z, 10.0f - 0.3f, 0.2f);
    EXPECT_FLOAT_EQ(transform.Position().y, 0.0f);
}

TEST(ANavigationAgent, PlansAgainWhenTheMeshIsRebuilt) {
    NavScene nav;
    nav.Floor("Lobby", 0, 0, 10, 10, 1);
    auto& room = nav.Floor("Room", 10, 0, 10, 10, 2);
    room.SetActive(false);
    Walker walker = AddWalker(nav, {0, 0, 0}, 5.0f);
    const glm::vec3 destination(10, 0, 0);
    // The destination lies in the hidden room. Once the lobby's mesh exists, the walk ends at its
    // edge, near x = 4.7, and the path is used up there.
    walker.agent.SetDestination(destination);  // before the first build: a straight line for now
    ASSERT_GT(FramesToArrive(nav, walker.agent, 200), 0);
    EXPECT_NEAR(walker.object.GetTransform().Position().x, 5.0f - 0.3f, 0.2f)
        << "stopped at the lobby's edge";

    room.SetActive(true);  // the room is bought
    // The destination is not set again: the agent has to remember the one it could not reach and
    // plan anew once the room's tiles are in the mesh.
    nav.Settle();
    ASSERT_GT(FramesToArrive(nav, walker.agent, 200), 0);
    EXPECT_EQ(walker.object.GetTransform().Position(), destination);
}

TEST(ANavigationAgent, ReadsItsSpeedFromContentAndRefusesANegativeOne) {
    engine::ComponentRegistry registry;
    engine::RegisterNavigationContentTypes(registry);
    const auto* entry = registry.Find("NavigationAgent");
    ASSERT_NE(entry, nullptr);
    // The component is created and filled through its registry entry alone, without a game object
    // or a scene.
    auto component = entry->create();
    const engine::Json good = engine::Json::parse(R"({"speed": 2.5})");
    engine::FieldReader reader(good, "guest.json", "/components/1");
    entry->read(*component, reader);
    EXPECT_FLOAT_EQ(static_cast<NavigationAgent&>(*component).Speed(), 2.5f);

    const engine::Json bad = engine::Json::parse(R"({"speed": -1})");
    engine::FieldReader badReader(bad, "guest.json", "/components/1");
    EXPECT_THROW(entry->read(*component, badReader), engine::ContentError);
}

}  // namespace
