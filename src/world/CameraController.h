#pragma once

#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "core/BehaviourComponent.h"
#include "engine/ui/RectTransform.h"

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
    static constexpr float _angleY = 35.0f;          // degrees of yaw per unit of sign
    static constexpr float _speedPosition = 5.0f;    // position smoothing, per second
    static constexpr float _speedRotation = 3.0f;    // rotation smoothing, per second: the swing's
                                                     // spring stiffness (radians per second)
    static constexpr float _zoomDuration = 1.0f;     // seconds of one zoom movement
    static constexpr float _duration = 2.0f;         // seconds an automatic zoom lasts
    static constexpr float _maxFramingScale = 2.4f;  // the camera backs off at most this far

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

    // What must be seen while the rig follows its target at rest (not zoomed in, no framing
    // offset): the camera backs off along its line until every point fits the screen clear of the
    // `keepClear` rectangles (screen pixels: the HUD's buttons), and the rig stops short of its
    // target where following further would push a point out. The target is framed in the lower
    // middle of the screen, so more of what lies ahead shows.
    void SetFraming(std::vector<glm::vec3> points, std::vector<engine::Rect> keepClear);
    void ClearFraming();
    // How far the camera stands back, as a share of its distance in the scene (1: not at all).
    float FramingScale() const { return _framingScale; }
    // Whether `world` is seen on screen, off the keepClear rectangles, with the camera as it is.
    bool IsFramed(const glm::vec3& world) const;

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
        float from = 0.0f;  // metres forward of the resting depth
        float to = 0.0f;
        float elapsed = 0.0f;  // seconds
    };

    void StartZoom(float toOffset);
    void StepZoom(float deltaTime);
    void PlaceCamera();
    engine::Transform* CameraTransform() const;

    // Framing: the screen point of `world` with the rig at `rigPosition` and the camera backed
    // off by `scale`; false behind the camera.
    bool ScreenPoint(const glm::vec3& world, const glm::vec3& rigPosition, float scale,
                     glm::vec2& screen) const;
    bool AllFramed(const glm::vec3& rigPosition, float scale) const;
    // The rig position near `start` at which the points sit in the middle of the free screen.
    glm::vec3 Centred(glm::vec3 start, float scale) const;
    // The smallest scale at which the points can all be framed, and where the rig then stands.
    float FittingScale(glm::vec3& centred) const;
    bool Framing() const;
    glm::vec3 FramedGoal(const glm::vec3& goal, float deltaTime);

    void StepSwing(float deltaTime);

    float _yaw = 0.0f;                                 // degrees, where the swing is now
    float _yawVelocity = 0.0f;                         // degrees per second
    glm::quat _swungRotation{1.0f, 0.0f, 0.0f, 0.0f};  // what the swing last set
    float _timer = 0.0f;                               // seconds into the current automatic zoom
    float _zInitialPosition = 0.0f;
    glm::vec3 _initialLocal{0.0f};  // the camera's place below the rig before any zoom
    bool _isAutoZoomOut = false;
    engine::Transform* _prevTarget = nullptr;
    engine::Transform* _target = nullptr;
    int _sign = 0;
    glm::vec3 _targetOffset{0.0f};
    Zoom _zoom;
    float _zoomOffset = 0.0f;  // metres the camera stands forward of its resting depth
    std::vector<glm::vec3> _framePoints;
    std::vector<engine::Rect> _keepClear;
    float _framingScale = 1.0f;
    // The last fit and what it was found for.
    float _fitScale = 1.0f;
    std::vector<glm::vec3> _fitPoints;
    std::vector<engine::Rect> _fitKeepClear;
    glm::vec2 _fitScreen{0.0f};
    // The centred framing and the last framed goal, kept while nothing they depend on changed.
    glm::vec3 _centred{0.0f};
    bool _centredFits = false;
    float _centredScale = -1.0f;
    glm::quat _centredRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _centredView{1.0f, 0.0f, 0.0f, 0.0f};
    std::optional<glm::vec3> _framedGoalFor;
    glm::vec3 _framedGoal{0.0f};
    // This frame's camera pose relative to which hypothetical rig positions are projected.
    glm::mat4 _viewProjection{1.0f};
    glm::vec3 _cameraPosition{0.0f};
    glm::vec3 _rigPosition{0.0f};
    glm::vec2 _screen{0.0f};
};

}  // namespace game
