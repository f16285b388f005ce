#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace render {

// Where the world is seen from for one frame.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;  // the mesh layers it draws
};

// A camera looking down at `target` from behind (−Z) at pitchDegrees, far enough that a sphere of
// `radius` around the target fits the view.
CameraView MakeOverviewCamera(glm::vec3 target, float radius, float aspect, float pitchDegrees = 50.0f,
                              float verticalFovDegrees = 40.0f);

// A camera at a pose, perspective.
CameraView MakeCamera(const glm::mat4& cameraToWorld, float aspect, float verticalFovDegrees, float nearPlane,
                      float farPlane);

}  // namespace render
