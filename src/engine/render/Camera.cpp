/*
 * Converts between world positions and pixels of the screen or render target. The matrices are
 * built from the transform and fields on each call, so a change takes effect at once with nothing
 * to refresh. Enabling and disabling keep the event system's camera list current, and Main asks
 * that same system.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

glm::vec2 Camera::PixelSize() const {
    if (!RenderTarget.empty()) return glm::vec2(TargetSize);
    const Screen& screen = GetEngine().GetScreen();
    return glm::vec2(static_cast<float>(screen.Width), static_cast<float>(screen.Height));
}

float Camera::Aspect() const {
    const glm::vec2 size = PixelSize();
    // A target without height, such as a collapsed window, counts as square to avoid dividing by
    // zero.
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The conjugate inverts a rotation only while the quaternion has unit length. The object's
    // scale is left out, so scaling it does not change the view.
    const glm::mat4 worldToCamera = glm::mat4_cast(glm::conjugate(transform.Rotation())) *
                                    glm::translate(glm::mat4(1.0f), -transform.Position());
    // A point 5 metres ahead has z = 5 here and becomes -5, the side the OpenGL projections look
    // at.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * worldToCamera;
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (Orthographic) {
        return glm::ortho(-OrthographicSize * aspect, OrthographicSize * aspect, -OrthographicSize,
                          OrthographicSize, Near, Far);
    }
    return glm::perspective(glm::radians(FieldOfView), aspect, Near, Far);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjectionMatrix() * glm::vec4(world, 1.0f);
    const glm::vec2 size = PixelSize();
    const float depth = glm::dot(world - GetTransform().Position(), GetTransform().Forward());
    // In perspective w is 0 in the plane through the camera, where no pixel exists; the centre
    // stands in.
    if (clip.w == 0.0f) return glm::vec3(size * 0.5f, depth);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::vec3((ndc + 1.0f) * 0.5f * size, depth);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec2 size = PixelSize();
    // Pixel 200 of 800 gives 0.25, then -0.5; a target without size uses its centre.
    const glm::vec2 ndc =
        glm::vec2(size.x > 0 ? screen.x / size.x : 0.5f, size.y > 0 ? screen.y / size.y : 0.5f) * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(ViewProjectionMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // Both points need their own division by w before they are subtracted, or the direction would
    // be wrong in perspective.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return Ray{glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

Camera* Camera::Main(Engine& engine) {
    return engine.GetEventSystem().MainCamera();
}

void Camera::OnEnable() {
    GetEngine().GetEventSystem().AddCamera(*this);
}

void Camera::OnDisable() {
    GetEngine().GetEventSystem().RemoveCamera(*this);
}

}  // namespace engine
