/*
 * Checks that a transform's world position, matrix, forward direction and inverse stay in
 * agreement after a change anywhere above it. One chain of hotel, room and bed is changed step by
 * step, and after each step the bed is read in several ways. The steps build on each other, so an
 * expected position holds only in the given order.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::ApproximatelyEqual;

// World poses are kept between reads: every change that moves a transform in the world must show
// in what it and its descendants answer next, however deep and whatever was read before.
TEST(TransformWorldPose, FollowsEveryChangeOfItselfItsAncestorsAndItsParent) {
    engine::Engine engine;
    auto& scene = engine.CreateScene("Test");
    auto& hotel = scene.CreateObject("Hotel");
    auto& room = hotel.CreateChild("Room");
    auto& bed = room.CreateChild("Bed");
    room.GetTransform().SetLocalPosition({0, 0, 2});
    bed.GetTransform().SetLocalPosition({1, 0, 0});
    auto& elsewhere = scene.CreateObject("Elsewhere");
    // Off the origin, so keeping the room's place under this parent calls for a different local
    // position.
    elsewhere.GetTransform().SetPosition({0, 5, 0});

    // One change and the world position the bed must have after it. The text also serves as the
    // key that picks out the last case in the loop.
    struct Case {
        std::string change;
        std::function<void()> apply;
        glm::vec3 bed;
    };
    // The parent's turn takes local +X to -Z: the room stands at (10, 0, 2), so the bed lands at
    // (10, 0, 1). Doubling the hotel puts the room at z = 4 and the bed's offset at -2, giving z =
    // 2.
    const std::vector<Case> cases{
        {"nothing yet", [] {}, {1, 0, 2}},
        {"the grandparent moves",
         [&] {
             hotel.GetTransform().SetPosition({10, 0, 0});
         },
         {11, 0, 2}},
        {"the parent turns",
         [&] {
             room.GetTransform().SetEulerAngles({0, 90, 0});
         },
         {10, 0, 1}},
        {"the grandparent grows",
         [&] {
             hotel.GetTransform().SetLocalScale({2, 2, 2});
         },
         {10, 0, 2}},
        {"the bed itself moves",
         [&] {
             bed.GetTransform().SetLocalPosition({0, 0, 1});
         },
         {12, 0, 4}},
        // Position and rotation stay, the scale inherited from the hotel does not.
        {"the room moves to another parent keeping its place",
         [&] { room.SetParent(&elsewhere); },
         {11, 0, 4}},
        {"its new parent moves",
         [&] {
             elsewhere.GetTransform().SetPosition({0, 6, 0});
         },
         {11, 1, 4}},
        {"the room moves to the root keeping its local pose", [&] { room.SetParent(nullptr, false); }, {}},
    };
    for (const Case& step : cases) {
        step.apply();
        if (step.change == "the room moves to the root keeping its local pose") {
            // At the root the local pose is the world pose, so the expected point is worked out
            // from scale, then rotation, then translation. The room keeps the local position (10,
            // -5, 4) it had under its last parent, which puts the bed at (11, -5, 4). The empty
            // position in the case is not used.
            const glm::vec3 expected =
                room.GetTransform().LocalPosition() +
                room.GetTransform().LocalRotation() *
                    (bed.GetTransform().LocalPosition() * room.GetTransform().LocalScale());
            EXPECT_TRUE(ApproximatelyEqual(bed.GetTransform().Position(), expected)) << step.change;
            continue;
        }
        EXPECT_TRUE(ApproximatelyEqual(bed.GetTransform().Position(), step.bed))
            << step.change << ": " << bed.GetTransform().Position().x << " "
            << bed.GetTransform().Position().y << " " << bed.GetTransform().Position().z;
        // glm matrices are indexed by column: column 3 is the translation and column 2 the local Z
        // axis. The axis is normalized below because it carries the hotel's scale of 2 in some
        // steps.
        const glm::vec3 fromMatrix = glm::vec3(bed.GetTransform().LocalToWorldMatrix()[3]);
        EXPECT_TRUE(ApproximatelyEqual(fromMatrix, step.bed)) << step.change;
        // The rotation and the inverse are kept apart from the matrix: they follow it too.
        const glm::vec3 forward = glm::normalize(glm::vec3(bed.GetTransform().LocalToWorldMatrix()[2]));
        EXPECT_TRUE(ApproximatelyEqual(bed.GetTransform().Forward(), forward)) << step.change;
        EXPECT_TRUE(ApproximatelyEqual(bed.GetTransform().InverseTransformPoint(fromMatrix), glm::vec3(0.0f)))
            << step.change;
    }
    EXPECT_TRUE(ApproximatelyEqual(bed.GetTransform().EulerAngles(), {0, 90, 0}));
}

}  // namespace
