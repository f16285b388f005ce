#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/BehaviourComponent.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// The camera rig: follows one target with smoothing, turns to one of three fixed yaws, and can
// push its camera forward to show something for a moment. The rig carries no pitch or roll; the
// camera below it is tilted down in the scene.
class CameraController : public core::BehaviourComponent {
public:
    static constexpr float _angleY = 35.0f;        // degrees of yaw per unit of sign
    static constexpr float _speedPosition = 5.0f;  // position smoothing, per second
    static constexpr float _speedRotation = 3.0f;  // rotation smoothing, per second
    static constexpr float _zoomDuration = 1.0f;   // seconds of one zoom movement
    static constexpr float _duration = 2.0f;       // seconds an automatic zoom lasts

    engine::Camera* Camera() const { return _camera; }
    engine::Transform* Target() const { return _target; }
    int Sign() const { return _sign; }
    bool IsAutoZoomOut() const { return _isAutoZoomOut; }
    float ZInitialPosition() const { return _zInitialPosition; }

    // Follows target; a new target drops the framing offset.
    void SetTarget(engine::Transform* target);
    // Frames the target off-centre: the rig stops this far from it, in the rig's own axes (a
    // negative z shows the target higher on the screen, above a panel).
    void SetTargetOffset(const glm::vec3& offset) { _targetOffset = offset; }
    const glm::vec3& TargetOffset() const { return _targetOffset; }
    // Moves the camera forward, towards what the rig follows; with isAutoZoomOut the rig returns to the
    // previous target and zooms out after 2 seconds.
    void ZoomIn(bool isAutoZoomOut);
    void ZoomOut();
    // -1, 0 or 1: which of the three yaws the rig turns to.
    void SetSign(int sign) { _sign = sign; }
    void SetPosition(const glm::vec3& position);

    // Set from content.
    engine::Camera* _camera = nullptr;
    float _zPositionDelta = 5.0f;  // metres the camera moves forward to zoom in

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    // One movement of the camera's local depth; a new one replaces a running one.
    struct Zoom {
        bool running = false;
        float from = 0.0f;
        float to = 0.0f;
        float elapsed = 0.0f;  // seconds
    };

    void StartZoom(float toLocalZ);
    void StepZoom(float deltaTime);
    engine::Transform* CameraTransform() const;

    float _timer = 0.0f;  // seconds into the current automatic zoom
    float _zInitialPosition = 0.0f;
    glm::vec3 _initialLocal{0.0f};  // the camera's place below the rig before any zoom
    bool _isAutoZoomOut = false;
    engine::Transform* _prevTarget = nullptr;
    engine::Transform* _target = nullptr;
    int _sign = 0;
    glm::vec3 _targetOffset{0.0f};
    Zoom _zoom;
};

}  // namespace game
