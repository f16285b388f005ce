#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"

namespace {

struct CameraTest : ::testing::Test {
    engine::Engine engine;  // screen 1080×1920
    engine::Scene& scene = engine.CreateScene("World");
    engine::GameObject& object = scene.CreateObject("Camera");
    engine::Camera& camera = object.AddComponent<engine::Camera>();
};

TEST_F(CameraTest, WorldToScreenPointOfPointsInFront) {
    camera.FieldOfView = 90.0f;
    object.GetTransform().SetPosition({0, 0, -10});
    const glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 540.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 960.0f, 1e-2f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // With a 90° vertical view, a point 10 m up at 10 m distance is at the top edge; +X is right.
    const glm::vec3 top = camera.WorldToScreenPoint({0, 10, 0});
    EXPECT_NEAR(top.y, 1920.0f, 1e-1f);
    const glm::vec3 right = camera.WorldToScreenPoint({1, 0, 0});
    EXPECT_NEAR(right.x, 540.0f + 96.0f, 1e-1f);  // 1 m of 10 m at 960 px per half-height

    // Turned a quarter to the right (+Z towards +X), the camera sees +X ahead.
    object.GetTransform().SetPosition({0, 0, 0});
    object.GetTransform().SetEulerAngles({0, 90, 0});
    const glm::vec3 ahead = camera.WorldToScreenPoint({5, 0, 0});
    EXPECT_NEAR(ahead.x, 540.0f, 1e-2f);
    EXPECT_NEAR(ahead.z, 5.0f, 1e-4f);
    EXPECT_LT(camera.WorldToScreenPoint({-5, 0, 0}).z, 0.0f);  // behind
}

TEST_F(CameraTest, TiltedDownARayThroughAPixelMeetsThePointThatMapsToIt) {
    object.GetTransform().SetPosition({2, 8, -6});
    object.GetTransform().SetEulerAngles({45, 20, 0});
    const glm::vec3 point(3, 0, 1);
    const glm::vec3 screen = camera.WorldToScreenPoint(point);
    const engine::Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
    const glm::vec3 toPoint = glm::normalize(point - ray.Origin);
    EXPECT_NEAR(glm::dot(toPoint, ray.Direction), 1.0f, 1e-5f);
    // The orthographic view shows OrthographicSize metres above and below the centre.
    camera.Orthographic = true;
    object.GetTransform().SetPosition({0, 0, -10});
    object.GetTransform().SetEulerAngles({0, 0, 0});
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 5, 0}).y, 1920.0f, 1e-2f);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneMarkedMain) {
    EXPECT_EQ(engine::Camera::Main(engine), nullptr);
    auto& second = scene.CreateObject("Preview").AddComponent<engine::Camera>();
    second.IsMain = true;
    second.RenderTarget = "preview";
    camera.IsMain = true;
    EXPECT_EQ(engine::Camera::Main(engine), &camera);
    object.SetActive(false);
    EXPECT_EQ(engine::Camera::Main(engine), &second);
    EXPECT_FLOAT_EQ(second.Aspect(), 1.0f);  // its render target's, not the screen's
}

}  // namespace
