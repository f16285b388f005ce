#include "world/CameraController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

// The zoom's easing: starts quickly and settles gently on the new depth.
float EaseOutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace

void CameraController::Awake() {
    if (engine::Transform* camera = CameraTransform()) {
        _initialLocal = camera->LocalPosition();
        _zInitialPosition = _initialLocal.z;
    }
    _sign = 0;
}

void CameraController::OnEnable() {
    GetTransform().SetPosition(glm::vec3(0.0f));
}

void CameraController::SetTarget(engine::Transform* target) {
    _prevTarget = _target;
    _target = target;
    _targetOffset = glm::vec3(0.0f);
}

void CameraController::ZoomIn(bool isAutoZoomOut) {
    StartZoom(_zInitialPosition + _zPositionDelta);
    _isAutoZoomOut = isAutoZoomOut;
}

void CameraController::ZoomOut() {
    StartZoom(_zInitialPosition);
}

void CameraController::SetPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
}

void CameraController::LateUpdate() {
    const float deltaTime = GetEngine().GetTime().DeltaTime();
    engine::Transform& rig = GetTransform();

    if (_target != nullptr) {
        const float a = std::clamp(deltaTime * _speedPosition, 0.0f, 1.0f);
        const glm::vec3 position = rig.Position();
        const glm::vec3 goal = _target->Position() + rig.Rotation() * _targetOffset;
        rig.SetPosition(position + (goal - position) * a);
    }

    const glm::quat goal =
        glm::angleAxis(glm::radians(static_cast<float>(_sign) * _angleY), glm::vec3(0, 1, 0));
    const float r = std::clamp(deltaTime * _speedRotation, 0.0f, 1.0f);
    glm::quat current = rig.Rotation();
    // Take the short way round: q and -q are the same rotation.
    if (glm::dot(current, goal) < 0.0f) current = -current;
    rig.SetRotation(glm::normalize(glm::lerp(current, goal, r)));

    if (_isAutoZoomOut) {
        _timer += deltaTime;
        if (_timer >= _duration) {
            _timer = 0.0f;
            _isAutoZoomOut = false;
            SetTarget(_prevTarget);
            ZoomOut();
        }
    }

    StepZoom(deltaTime);
}

void CameraController::StartZoom(float toLocalZ) {
    engine::Transform* camera = CameraTransform();
    if (camera == nullptr) return;
    _zoom = Zoom{true, camera->LocalPosition().z, toLocalZ, 0.0f};
}

void CameraController::StepZoom(float deltaTime) {
    engine::Transform* camera = CameraTransform();
    if (!_zoom.running || camera == nullptr) return;
    _zoom.elapsed += deltaTime;
    const float t = std::min(_zoom.elapsed / _zoomDuration, 1.0f);
    glm::vec3 local = camera->LocalPosition();
    local.z = _zoom.from + (_zoom.to - _zoom.from) * EaseOutQuad(t);
    // The camera slides along its line to the rig's origin, so what the rig follows stays where it
    // was on the screen, only larger: its height shrinks with its depth.
    if (std::abs(_zInitialPosition) > 1e-3f) {
        const float along = local.z / _zInitialPosition;
        local.x = _initialLocal.x * along;
        local.y = _initialLocal.y * along;
    }
    camera->SetLocalPosition(local);
    if (t >= 1.0f) _zoom.running = false;
}

engine::Transform* CameraController::CameraTransform() const {
    return _camera != nullptr ? &_camera->GetTransform() : nullptr;
}

}  // namespace game
