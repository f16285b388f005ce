/*
 * Checks how the camera rig follows a target, turns by its sign and zooms, by stepping a real
 * engine frame by frame and comparing transforms. The fixture builds a rig with a camera below it
 * and wakes it; each test then gives orders to the controller, lets time pass with Seconds() and
 * reads the result. Movement happens in the frames, so an order without a following frame shows
 * only what it changes immediately.
 */
#include "world/CameraController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {

// A rig at the origin with its camera 12 up and 10 back; the zoom tests measure from that place.
class CameraRig : public ::testing::Test {
protected:
    static constexpr float kCameraDepth = -10.0f;

    CameraRig() : _scene(_engine.CreateScene("Boot")) {
        engine::GameObject& rig = _scene.CreateObject("Rig");
        // Fields are set before the rig wakes up, as content loading does.
        rig.SetActive(false);
        engine::GameObject& camera = rig.CreateChild("Camera");
        camera.GetTransform().SetLocalPosition({0, 12, kCameraDepth});
        _camera = &camera.AddComponent<engine::Camera>();
        _rig = &rig.AddComponent<game::CameraController>();
        _rig->_camera = _camera;
        rig.SetActive(true);
        // One frame lets the rig finish waking up before a test gives its first order.
        _engine.Frame();
    }

    // Each call makes a new object in the scene, so the returned reference stays usable as a
    // target during the test.
    engine::Transform& Target(const glm::vec3& position) {
        engine::Transform& target = _scene.CreateObject("Target").GetTransform();
        target.SetPosition(position);
        return target;
    }
    void Seconds(float seconds) {
        // Counts in frames of 1/60 s and rounds to the nearest: 1.05 s gives 63 frames, 0.5 s
        // gives 30.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) _engine.Frame();
    }
    float CameraDepth() const { return _camera->GetTransform().LocalPosition().z; }
    float Yaw() const { return _rig->GetTransform().EulerAngles().y; }

    engine::Engine _engine;
    engine::Scene& _scene;
    engine::Camera* _camera = nullptr;
    game::CameraController* _rig = nullptr;
};

// Uses an engine of its own, because the camera's depth and the rig's position must differ from
// the fixture's before the rig is enabled. A depth of -9 shows that the value is read from the
// camera.
TEST(CameraRigCreation, RemembersTheCamerasDepthAndJumpsToTheOriginWhenEnabled) {
    engine::Engine engine;
    engine::Scene& scene = engine.CreateScene("Boot");
    engine::GameObject& rig = scene.CreateObject("Rig");
    rig.SetActive(false);
    engine::GameObject& camera = rig.CreateChild("Camera");
    camera.GetTransform().SetLocalPosition({0, 12, -9});
    auto& controller = rig.AddComponent<game::CameraController>();
    controller._camera = &camera.AddComponent<engine::Camera>();
    rig.GetTransform().SetPosition({5, 0, 5});
    rig.SetActive(true);
    EXPECT_FLOAT_EQ(controller.ZInitialPosition(), -9.0f);
    EXPECT_EQ(rig.GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(controller.Sign(), 0);
}

TEST_F(CameraRig, FollowsItsTargetWithExponentialSmoothing) {
    _rig->SetPosition({0, 0, 0});
    _rig->SetTarget(&Target({12, 0, 0}));
    _engine.Frame();
    // The first frame covers 5/60 of the gap: 12 * 5 / 60 = 1. The step shrinks with the gap, so
    // the check after five seconds allows a small remainder.
    EXPECT_NEAR(_rig->GetTransform().Position().x, 12.0f * 5.0f / 60.0f, 1e-4f);
    Seconds(5);
    EXPECT_NEAR(_rig->GetTransform().Position().x, 12.0f, 1e-3f);
}

TEST_F(CameraRig, TurnsToTheYawOfItsSign) {
    const struct {
        int sign;
        // Sign -1 means 35 degrees the other way, written here as 360 - 35 = 325.
        float yaw;
    } cases[] = {{-1, 325}, {1, 35}, {0, 0}};
    for (const auto& c : cases) {
        _rig->SetSign(c.sign);
        Seconds(6);
        const glm::quat goal = glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0));
        // A quaternion and its negative describe the same rotation, so the dot product may be 1 or
        // -1 when the goal is reached.
        EXPECT_NEAR(std::abs(glm::dot(_rig->GetTransform().Rotation(), goal)), 1.0f, 1e-5f) << c.sign;
    }
}

TEST_F(CameraRig, SwingsNoFasterThanTheZoomEasesAndSetsOffGently) {
    // The zoom's out-quad easing moves at most twice its way per second; the swing may not be
    // quicker over its own way.
    constexpr float kZoomPeakShare = 2.0f / game::CameraController::_zoomDuration;
    // The order gives ways of different length: from 0 to 35, from 35 to -35 (70 degrees), and
    // back to 0. Speed is therefore measured as a share of the way.
    for (const int sign : {1, -1, 0}) {
        // Angles above 180 are folded to negative ones, 325 to -35, so that crossing zero does not
        // look like a jump of 360 degrees.
        const float from = Yaw() > 180.0f ? Yaw() - 360.0f : Yaw();
        const float way = std::abs(static_cast<float>(sign) * game::CameraController::_angleY - from);
        _rig->SetSign(sign);
        float previous = from;
        float fastest = 0.0f;
        for (int frame = 0; frame < 360; ++frame) {
            _engine.Frame();
            const float yaw = Yaw() > 180.0f ? Yaw() - 360.0f : Yaw();
            const float share = std::abs(yaw - previous) / way * 60.0f;  // of the way, per second
            if (frame == 0) {
                // For a way of 35 degrees, 0.2 per second is about 0.12 degrees in the first
                // frame.
                EXPECT_LT(share, 0.2f) << "sign " << sign << " sets off with a jerk";
            }
            fastest = std::max(fastest, share);
            previous = yaw;
        }
        EXPECT_LE(fastest, kZoomPeakShare) << "sign " << sign;
        EXPECT_NEAR(previous, static_cast<float>(sign) * game::CameraController::_angleY, 0.05f);
    }
}

// Three targets show that the return goes one step back, from second to first, and not to the
// player.
TEST_F(CameraRig, AnAutomaticZoomReturnsToThePreviousTargetAfterTwoSeconds) {
    engine::Transform& player = Target({0, 0, 0});
    engine::Transform& first = Target({5, 0, 0});
    engine::Transform& second = Target({9, 0, 0});
    _rig->SetTarget(&player);
    _rig->SetTarget(&first);
    _rig->SetTarget(&second);
    _rig->ZoomIn(true);
    Seconds(1);
    EXPECT_NEAR(CameraDepth(), kCameraDepth + 5.0f, 1e-4f);
    EXPECT_EQ(_rig->Target(), &second);
    // Brings the total to 123 frames, three past the two-second mark, so that rounding cannot
    // decide the outcome.
    Seconds(1.05f);
    EXPECT_EQ(_rig->Target(), &first);
    EXPECT_FALSE(_rig->IsAutoZoomOut());
    // The way back begins with the change of target and is complete within this second.
    Seconds(1);
    EXPECT_NEAR(CameraDepth(), kCameraDepth, 1e-4f);
}

TEST_F(CameraRig, AZoomWithoutReturnStaysUntilZoomedOut) {
    _rig->ZoomIn(false);
    // Twice the two seconds after which an automatic zoom would have returned.
    Seconds(4);
    EXPECT_NEAR(CameraDepth(), kCameraDepth + 5.0f, 1e-4f);
    Seconds(0.5f);
    _rig->ZoomOut();
    Seconds(0.5f);
    // Halfway through the way back: somewhere between the two depths.
    EXPECT_LT(CameraDepth(), kCameraDepth + 5.0f);
    EXPECT_GT(CameraDepth(), kCameraDepth);
    _rig->ZoomIn(false);  // a new zoom replaces the running one
    // The new zoom starts from a point between the two depths and still has to end at the full
    // five metres.
    Seconds(1);
    EXPECT_NEAR(CameraDepth(), kCameraDepth + 5.0f, 1e-4f);
}

TEST_F(CameraRig, AZoomSlidesTheCameraAlongItsLineToTheRigSoTheTargetStaysInTheMiddle) {
    _rig->ZoomIn(false);
    Seconds(1.5f);
    // From (0, 12, -10) five metres nearer in depth: half the way, so half the height.
    const glm::vec3 local = _camera->GetTransform().LocalPosition();
    EXPECT_NEAR(local.z, kCameraDepth + 5.0f, 1e-4f);
    EXPECT_NEAR(local.y, 6.0f, 1e-4f);
    EXPECT_NEAR(local.x, 0.0f, 1e-6f);
    _rig->ZoomOut();
    Seconds(1.5f);
    // The height returns with the depth, so zooming in and out leaves no drift.
    EXPECT_NEAR(_camera->GetTransform().LocalPosition().y, 12.0f, 1e-4f);
}

TEST_F(CameraRig, StopsItsTargetOffsetAwayInItsOwnAxesUntilTheNextTarget) {
    _rig->SetTarget(&Target({4, 0, 0}));
    _rig->SetSign(1);
    _rig->SetTargetOffset({0, 0, -2});
    // Long enough for both the turn and the approach to settle, since the offset's direction in
    // the world depends on the yaw.
    Seconds(8);
    // Turned 35 degrees, the rig's -z points 2 m back and to the left of the target.
    const float yaw = glm::radians(35.0f);
    // With sin 35° = 0.574 and cos 35° = 0.819 this is about (2.85, 0, -1.64).
    const glm::vec3 expected =
        glm::vec3(4, 0, 0) + glm::vec3(-2.0f * std::sin(yaw), 0, -2.0f * std::cos(yaw));
    const glm::vec3 at = _rig->GetTransform().Position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.z, expected.z, 1e-3f);
    _rig->SetTarget(&Target({0, 0, 0}));
    // Checked without a frame in between: SetTarget itself clears the offset.
    EXPECT_EQ(_rig->TargetOffset(), glm::vec3(0.0f));
}

}  // namespace
