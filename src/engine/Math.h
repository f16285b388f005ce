#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Euler angles in degrees, applied about Z, then X, then Y (roll, pitch, yaw), so that a
// positive yaw turns +Z towards +X and a positive pitch tilts +Z down.
glm::quat EulerToQuat(const glm::vec3& degrees);
// The inverse of EulerToQuat; each angle in [0, 360).
glm::vec3 QuatToEuler(const glm::quat& rotation);

// Every float of a and b within tolerance.
inline bool ApproximatelyEqual(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    return glm::abs(a.x - b.x) <= tolerance && glm::abs(a.y - b.y) <= tolerance &&
           glm::abs(a.z - b.z) <= tolerance;
}

}  // namespace engine
