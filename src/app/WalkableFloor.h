#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace app {

// Whether a figure can stand at a point of a scene as its content is written: the point lies on
// the top face of a walkable box and at least the agent's radius away from every obstacle box.
// Every source counts, shown or not, since floors of areas not yet bought start hidden.
bool StandsOnWalkableFloor(const std::vector<engine::GameObject*>& roots, const glm::vec3& point);
// Whether a point in the air (where goods land) lies above a walkable floor, however near a wall.
bool AboveWalkableFloor(const std::vector<engine::GameObject*>& roots, const glm::vec3& point);

}  // namespace app
