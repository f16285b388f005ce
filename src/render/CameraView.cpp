/*
 * Builds the camera of a frame, either from a pose or from a sphere that has to fit the view.
 * MakeOverviewCamera works out a distance and a mirrored look-at, then passes the inverse on to
 * MakeCamera, which derives the matrices and axes.
 */
#include "render/CameraView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace render {

CameraView MakeOverviewCamera(glm::vec3 target, float radius, float aspect, float pitchDegrees,
                              float verticalFovDegrees) {
    const float pitch = glm::radians(pitchDegrees);
    const float halfVertical = glm::radians(verticalFovDegrees) / 2.0f;
    const float halfHorizontal = std::atan(std::tan(halfVertical) * aspect);
    // The narrower half angle decides, so a tall screen moves the camera back. Radius 10 with 40
    // degrees and a wide screen gives 10 / sin 20° = 29.2, with planes at 9.2 and 59.2.
    const float distance = std::max(radius, 0.5f) / std::sin(std::min(halfVertical, halfHorizontal));
    const glm::vec3 forward{0.0f, -std::sin(pitch), std::cos(pitch)};
    const glm::vec3 position = target - forward * distance;
    // The world is left-handed (+X right of +Z forward): mirror GL's right-handed look-at.
    const glm::mat4 view =
        glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)) * glm::lookAt(position, target, glm::vec3(0, 1, 0));
    const glm::mat4 cameraToWorld = glm::inverse(view);
    return MakeCamera(cameraToWorld, aspect, verticalFovDegrees, std::max(0.1f, distance - radius * 2.0f),
                      distance + radius * 2.0f + 10.0f);
}

CameraView MakeCamera(const glm::mat4& cameraToWorld, float aspect, float verticalFovDegrees, float nearPlane,
                      float farPlane) {
    CameraView camera;
    camera.view = glm::inverse(cameraToWorld);
    camera.projection = glm::perspective(glm::radians(verticalFovDegrees), aspect, nearPlane, farPlane);
    camera.position = glm::vec3(cameraToWorld[3]);
    // GL cameras look down their −Z.
    camera.forward = -glm::normalize(glm::vec3(cameraToWorld[2]));
    // The mirroring in MakeOverviewCamera's view flips this column, which makes it point to the
    // world's right.
    camera.right = glm::normalize(glm::vec3(cameraToWorld[0]));
    camera.up = glm::normalize(glm::vec3(cameraToWorld[1]));
    return camera;
}

}  // namespace render
