#include "world/CameraController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

#include <glm/gtc/quaternion.hpp>
#include <glm/vector_relational.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

// The zoom's easing: starts quickly and settles gently on the new depth.
float EaseOutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// Seconds; a long frame is stepped in pieces so the spring stays stable.
constexpr float kSwingStep = 1.0f / 60.0f;
// Share of the screen's height kept free round the framed points (a place is more than its spot).
constexpr float kFramingMargin = 0.02f;
// The camera stands this much further back than the tightest fit, so it can still follow the
// player a little within the framing instead of freezing.
constexpr float kFramingSlack = 1.15f;
// Per second: how quickly the camera backs off or comes in as what it frames changes.
constexpr float kFramingScaleSpeed = 2.0f;
// Metres (at scale 1) the middle of the screen lies ahead of what the rig follows: the target
// shows in the lower middle, with more of the hotel ahead of it.
constexpr float kTargetLead = 2.5f;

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
    StartZoom(_zPositionDelta);
    _isAutoZoomOut = isAutoZoomOut;
}

void CameraController::ZoomOut() {
    StartZoom(0.0f);
}

void CameraController::SetPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
}

void CameraController::SetFraming(std::vector<glm::vec3> points, std::vector<engine::Rect> keepClear) {
    _framePoints = std::move(points);
    _keepClear = std::move(keepClear);
}

void CameraController::ClearFraming() {
    _framePoints.clear();
    _keepClear.clear();
}

void CameraController::LateUpdate() {
    const float deltaTime = GetEngine().GetTime().DeltaTime();
    engine::Transform& rig = GetTransform();

    StepSwing(deltaTime);
    if (_target != nullptr) {
        const float a = std::clamp(deltaTime * _speedPosition, 0.0f, 1.0f);
        const glm::vec3 position = rig.Position();
        glm::vec3 goal = _target->Position() + rig.Rotation() * _targetOffset;
        if (Framing()) goal = FramedGoal(goal, deltaTime);
        rig.SetPosition(position + (goal - position) * a);
    }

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

void CameraController::StepSwing(float deltaTime) {
    // A critically damped spring: the swing sets off gently, is never quicker than the zoom's
    // easing, and a change of mind mid-swing keeps its speed instead of jerking.
    engine::Transform& rig = GetTransform();
    if (rig.Rotation() != _swungRotation) {
        // Turned by someone else: the swing goes on from there.
        float yaw = rig.EulerAngles().y;
        if (yaw > 180.0f) yaw -= 360.0f;
        _yaw = yaw;
        _yawVelocity = 0.0f;
    }
    const float goal = static_cast<float>(_sign) * _angleY;
    const float omega = _speedRotation;
    const float steps = std::ceil(deltaTime / kSwingStep);
    const float dt = steps > 0.0f ? deltaTime / steps : 0.0f;
    for (float step = 0.0f; step < steps; step += 1.0f) {
        _yawVelocity += (omega * omega * (goal - _yaw) - 2.0f * omega * _yawVelocity) * dt;
        _yaw += _yawVelocity * dt;
    }
    rig.SetRotation(glm::angleAxis(glm::radians(_yaw), glm::vec3(0, 1, 0)));
    _swungRotation = rig.Rotation();
}

void CameraController::StartZoom(float toOffset) {
    if (CameraTransform() == nullptr) return;
    _zoom = Zoom{true, _zoomOffset, toOffset, 0.0f};
}

void CameraController::StepZoom(float deltaTime) {
    if (_zoom.running) {
        _zoom.elapsed += deltaTime;
        const float t = std::min(_zoom.elapsed / _zoomDuration, 1.0f);
        _zoomOffset = _zoom.from + (_zoom.to - _zoom.from) * EaseOutQuad(t);
        if (t >= 1.0f) _zoom.running = false;
    }
    PlaceCamera();
}

void CameraController::PlaceCamera() {
    engine::Transform* camera = CameraTransform();
    if (camera == nullptr) return;
    glm::vec3 local = camera->LocalPosition();
    local.z = _zInitialPosition * _framingScale + _zoomOffset;
    // The camera slides along its line to the rig's origin, so what the rig follows stays where it
    // was on the screen, only larger: its height shrinks with its depth.
    if (std::abs(_zInitialPosition) > 1e-3f) {
        const float along = local.z / _zInitialPosition;
        local.x = _initialLocal.x * along;
        local.y = _initialLocal.y * along;
    }
    if (local != camera->LocalPosition()) camera->SetLocalPosition(local);
}

namespace {

// What is framed is found again from points recomputed every tick: a centimetre's drift (a figure
// stepping on the floor, float noise) must not refit the zoom, which costs a few thousand
// projections.
constexpr float kRefitTolerance = 0.01f;

bool SameFraming(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const glm::vec3 d = glm::abs(a[i] - b[i]);
        if (d.x > kRefitTolerance || d.y > kRefitTolerance || d.z > kRefitTolerance) return false;
    }
    return true;
}

bool SameRects(const std::vector<engine::Rect>& a, const std::vector<engine::Rect>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (glm::any(glm::greaterThan(glm::abs(a[i].Min - b[i].Min), glm::vec2(0.5f))) ||
            glm::any(glm::greaterThan(glm::abs(a[i].Size - b[i].Size), glm::vec2(0.5f))))
            return false;
    }
    return true;
}

}  // namespace

bool CameraController::Framing() const {
    return !_framePoints.empty() && _camera != nullptr && !_zoom.running && _zoomOffset == 0.0f &&
           !_isAutoZoomOut && _targetOffset == glm::vec3(0.0f) && std::abs(_zInitialPosition) > 1e-3f;
}

bool CameraController::ScreenPoint(const glm::vec3& world, const glm::vec3& rigPosition, float scale,
                                   glm::vec2& screen) const {
    // The camera keeps its rotation; only its position moves with the rig and along its line.
    const glm::vec3 local = _initialLocal * scale;
    const glm::vec3 camera = rigPosition + GetTransform().Rotation() * local;
    const glm::vec4 clip = _viewProjection * glm::vec4(world - (camera - _cameraPosition), 1.0f);
    if (clip.w <= 1e-4f) return false;
    screen = (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * _screen;
    return true;
}

bool CameraController::AllFramed(const glm::vec3& rigPosition, float scale) const {
    const float margin = kFramingMargin * _screen.y;
    for (const glm::vec3& point : _framePoints) {
        glm::vec2 screen;
        if (!ScreenPoint(point, rigPosition, scale, screen)) return false;
        if (screen.x < margin || screen.y < margin || screen.x > _screen.x - margin ||
            screen.y > _screen.y - margin)
            return false;
        for (const engine::Rect& rect : _keepClear) {
            if (screen.x > rect.Min.x - margin && screen.x < rect.Max().x + margin &&
                screen.y > rect.Min.y - margin && screen.y < rect.Max().y + margin)
                return false;
        }
    }
    return true;
}

glm::vec3 CameraController::Centred(glm::vec3 start, float scale) const {
    // The free screen: below the lowest top edge of the HUD's rectangles that reach the top.
    float top = _screen.y;
    for (const engine::Rect& rect : _keepClear) {
        if (rect.Max().y >= _screen.y * 0.9f && rect.Size.x < _screen.x * 0.5f)
            top = std::min(top, rect.Min.y);
    }
    const glm::vec2 middle(_screen.x * 0.5f, top * 0.5f);
    const glm::vec3 right = GetTransform().Rotation() * glm::vec3(1, 0, 0);
    const glm::vec3 forward = GetTransform().Rotation() * glm::vec3(0, 0, 1);
    const auto centreOf = [&](const glm::vec3& rig, glm::vec2& centre) {
        glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const glm::vec3& point : _framePoints) {
            glm::vec2 screen;
            if (!ScreenPoint(point, rig, scale, screen)) return false;
            low = glm::min(low, screen);
            high = glm::max(high, screen);
        }
        centre = (low + high) * 0.5f;
        return true;
    };
    // A few Newton steps: how far the points' middle moves on screen per metre of the rig.
    for (int step = 0; step < 3; ++step) {
        glm::vec2 at, alongRight, alongForward;
        if (!centreOf(start, at) || !centreOf(start + right, alongRight) ||
            !centreOf(start + forward, alongForward))
            break;
        const glm::vec2 dRight = alongRight - at, dForward = alongForward - at;
        const float det = dRight.x * dForward.y - dRight.y * dForward.x;
        if (std::abs(det) < 1e-6f) break;
        const glm::vec2 miss = middle - at;
        const float metresRight = (miss.x * dForward.y - miss.y * dForward.x) / det;
        const float metresForward = (dRight.x * miss.y - dRight.y * miss.x) / det;
        start += right * metresRight + forward * metresForward;
    }
    return start;
}

float CameraController::FittingScale(glm::vec3& centred) const {
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& point : _framePoints) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const glm::vec3 middle((low.x + high.x) * 0.5f, _rigPosition.y, (low.z + high.z) * 0.5f);
    centred = Centred(middle, 1.0f);
    if (AllFramed(centred, 1.0f)) return 1.0f;
    float fits = _maxFramingScale, fails = 1.0f;
    glm::vec3 atFit = Centred(middle, fits);
    if (!AllFramed(atFit, fits)) {
        centred = atFit;
        return fits;
    }
    for (int step = 0; step < 10; ++step) {
        const float scale = 0.5f * (fits + fails);
        const glm::vec3 at = Centred(middle, scale);
        if (AllFramed(at, scale)) {
            fits = scale;
            atFit = at;
        } else {
            fails = scale;
        }
    }
    centred = atFit;
    return fits;
}

glm::vec3 CameraController::FramedGoal(const glm::vec3& goal, float deltaTime) {
    _screen = _camera->PixelSize();
    if (_screen.x <= 0.0f || _screen.y <= 0.0f) return goal;
    _viewProjection = _camera->ViewProjectionMatrix();
    _cameraPosition = _camera->GetTransform().Position();  // where _viewProjection sees from
    _rigPosition = GetTransform().Position();
    glm::vec3 centred;
    // The fit is found again only when what is framed or the screen changed: a swing near a room
    // turns the view but does not zoom it.
    bool refit = false;
    if (!SameFraming(_fitPoints, _framePoints) || _fitScreen != _screen ||
        !SameRects(_fitKeepClear, _keepClear)) {
        _fitScale = FittingScale(centred);
        _fitPoints = _framePoints;
        _fitScreen = _screen;
        _fitKeepClear = _keepClear;
        refit = true;
    }
    const float scale = std::min(_fitScale * kFramingSlack, _maxFramingScale);
    const float a = std::clamp(deltaTime * kFramingScaleSpeed, 0.0f, 1.0f);
    _framingScale += (scale - _framingScale) * a;

    // The target sits in the lower middle: the rig's middle of the screen lies ahead of it.
    const glm::quat rotation = GetTransform().Rotation();
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const glm::vec3 wanted = goal + forward * (kTargetLead * _framingScale);

    // Where the framed points sit centred depends only on them, the view's turn and the scale; what
    // is framed for a goal, on that and the goal. A player standing still asks the same question
    // every frame, so the answers are kept.
    const glm::quat view = _camera->GetTransform().Rotation();
    if (refit || scale != _centredScale || rotation != _centredRotation || view != _centredView) {
        glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const glm::vec3& point : _framePoints) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        _centred =
            Centred(glm::vec3((low.x + high.x) * 0.5f, _rigPosition.y, (low.z + high.z) * 0.5f), scale);
        _centredFits = AllFramed(_centred, scale);
        _centredScale = scale;
        _centredRotation = rotation;
        _centredView = view;
        _framedGoalFor.reset();
    }
    centred = _centred;
    if (!_centredFits) return wanted;  // too big to frame: the target comes first
    if (_framedGoalFor && *_framedGoalFor == wanted) return _framedGoal;
    _framedGoalFor = wanted;
    // As far towards what it follows as keeps every point framed.
    if (AllFramed(wanted, scale)) return _framedGoal = wanted;
    float reach = 0.0f, beyond = 1.0f;
    for (int step = 0; step < 8; ++step) {
        const float t = 0.5f * (reach + beyond);
        if (AllFramed(centred + (wanted - centred) * t, scale)) {
            reach = t;
        } else {
            beyond = t;
        }
    }
    return _framedGoal = centred + (wanted - centred) * reach;
}

bool CameraController::IsFramed(const glm::vec3& world) const {
    if (_camera == nullptr) return false;
    const glm::vec2 size = _camera->PixelSize();
    const glm::vec3 screen = _camera->WorldToScreenPoint(world);
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f || screen.x > size.x || screen.y > size.y)
        return false;
    for (const engine::Rect& rect : _keepClear)
        if (rect.Contains(glm::vec2(screen))) return false;
    return true;
}

engine::Transform* CameraController::CameraTransform() const {
    return _camera != nullptr ? &_camera->GetTransform() : nullptr;
}

}  // namespace game
