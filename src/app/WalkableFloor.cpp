/*
 * Tests a point against the boxes of the NavMeshSource components found under the given roots.
 * Each test first moves the point into the box's own space, so a turned or moved box is handled as
 * an axis-aligned one. Walkable boxes supply floors, and sources of another kind count as
 * obstacles.
 */
#include "app/WalkableFloor.h"

#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/nav/NavMeshSource.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {
namespace {

constexpr float kFloorTolerance = 0.3f;  // metres between the point and a floor's top face

// The point in the box's own space, measured from the box's centre.
glm::vec3 InBox(const engine::NavMeshSource& source, const glm::vec3& point) {
    // The w of 1 lets the matrix apply its translation too. Offset is the box's centre in local
    // space, so subtracting it puts the centre at zero.
    const glm::vec4 local = source.GetTransform().WorldToLocalMatrix() * glm::vec4(point, 1.0f);
    return glm::vec3(local) - source.Offset;
}

bool OnTop(const engine::NavMeshSource& floor, const glm::vec3& point) {
    const glm::vec3 p = InBox(floor, point);
    const glm::vec3 half = floor.Size * 0.5f;
    return std::abs(p.x) <= half.x && std::abs(p.z) <= half.z && std::abs(p.y - half.y) <= kFloorTolerance;
}

// The point is the feet, and the figure reaches up by height. Strict comparisons let it stand
// exactly radius away: with half.x 0.5 and radius 0.4, x = 0.9 passes and 0.89 is too close.
bool TooClose(const engine::NavMeshSource& obstacle, const glm::vec3& point, float radius, float height) {
    const glm::vec3 p = InBox(obstacle, point);
    const glm::vec3 half = obstacle.Size * 0.5f;
    const bool beside = std::abs(p.x) < half.x + radius && std::abs(p.z) < half.z + radius;
    const bool overlapsHeight = p.y < half.y && p.y + height > -half.y;
    return beside && overlapsHeight;
}

bool Above(const engine::NavMeshSource& floor, const glm::vec3& point) {
    const glm::vec3 p = InBox(floor, point);
    const glm::vec3 half = floor.Size * 0.5f;
    return std::abs(p.x) <= half.x && std::abs(p.z) <= half.z && p.y >= half.y - kFloorTolerance;
}

}  // namespace

bool AboveWalkableFloor(const std::vector<engine::GameObject*>& roots, const glm::vec3& point) {
    for (const engine::GameObject* root : roots) {
        for (const engine::NavMeshSource* source :
             root->GetComponentsInChildren<engine::NavMeshSource>(true)) {
            if (source->Kind == engine::NavMeshSourceKind::Walkable && Above(*source, point)) return true;
        }
    }
    return false;
}

bool StandsOnWalkableFloor(const std::vector<engine::GameObject*>& roots, const glm::vec3& point) {
    const engine::NavMeshSettings settings;
    bool onFloor = false;
    for (const engine::GameObject* root : roots) {
        for (const engine::NavMeshSource* source :
             root->GetComponentsInChildren<engine::NavMeshSource>(true)) {
            if (source->Kind == engine::NavMeshSourceKind::Walkable) {
                // Finding a floor does not end the search, because an obstacle met later still
                // vetoes the point.
                onFloor = onFloor || OnTop(*source, point);
            } else if (TooClose(*source, point, settings.agentRadius, settings.agentHeight)) {
                return false;
            }
        }
    }
    return onFloor;
}

}  // namespace app
