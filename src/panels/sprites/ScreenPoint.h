#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Engine;
}  // namespace engine
namespace game {
class GameView;
}

namespace ui {

// The gameplay camera: the camera rig's on the game view, else the engine's main camera; nullptr
// when there is neither.
engine::Camera* GameplayCamera(const game::GameView* gameView, engine::Engine& engine);

// A world point on the screen through the gameplay camera: pixels from the bottom left, z 0.
// Without a camera, the middle of the screen, so what is shown there still appears.
glm::vec3 WorldToScreen(const game::GameView* gameView, engine::Engine& engine, const glm::vec3& world);

}  // namespace ui
