/*
 * Picks the camera the game is seen through and projects world points with it, so that screen
 * elements can be placed over them.
 */
#include "panels/sprites/ScreenPoint.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "world/CameraController.h"
#include "world/GameView.h"

namespace ui {

engine::Camera* GameplayCamera(const game::GameView* gameView, engine::Engine& engine) {
    if (const game::CameraController* rig = gameView != nullptr ? gameView->CameraController() : nullptr) {
        // A rig that has no camera yet falls through to the main camera, just as a missing view
        // does.
        if (rig->Camera() != nullptr) return rig->Camera();
    }
    return engine::Camera::Main(engine);
}

glm::vec3 WorldToScreen(const game::GameView* gameView, engine::Engine& engine, const glm::vec3& world) {
    if (engine::Camera* camera = GameplayCamera(gameView, engine)) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y, 0.0f};
    }
    // On a 1920 by 1080 screen this gives (960, 540, 0).
    const engine::Screen& screen = engine.GetScreen();
    return {static_cast<float>(screen.Width) * 0.5f, static_cast<float>(screen.Height) * 0.5f, 0.0f};
}

}  // namespace ui
