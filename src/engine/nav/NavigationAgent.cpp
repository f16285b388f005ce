/*
 * Each Update first reconciles the object's position with the surface, then checks whether the
 * path is stale, then walks and turns; LateUpdate reconciles once more. PlanPath fills _corners,
 * FollowPath advances _next through them, and the queries read from _next onward. Every position
 * written here goes through Place, which records it in _lastPosition, so KeepOnSurface can
 * recognise a move made by something else as a difference between the two.
 */
#include "engine/nav/NavigationAgent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/Engine.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kSamePoint = 1e-3f;  // metres; closer than this counts as the same place

void RequireFinite(const glm::vec3& v, const char* what) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        throw std::invalid_argument(std::string("navigation agent: the ") + what + " is not a finite point");
}

// NaN, infinite and negative values become 0, so the step in FollowPath is never negative and the
// bounds given to std::clamp in TurnTowards stay in order.
float NonNegative(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

}  // namespace

void NavigationAgent::SetSpeed(float metresPerSecond) {
    _speed = NonNegative(metresPerSecond);
}

void NavigationAgent::SetAngularSpeed(float degreesPerSecond) {
    _angularSpeed = NonNegative(degreesPerSecond);
}

Navigation& NavigationAgent::GetNavigation() const {
    return GetEngine().GetNavigation();
}

void NavigationAgent::SetDestination(const glm::vec3& destination) {
    // Throws before any field changes, so a rejected point leaves the former destination and path
    // in force.
    RequireFinite(destination, "destination");
    _destination = destination;
    _hasDestination = true;
    PlanPath();
}

void NavigationAgent::ResetPath() {
    _hasDestination = false;
    _corners.clear();
    _next = 0;
    _velocity = glm::vec3(0.0f);
}

std::vector<glm::vec3> NavigationAgent::RemainingCorners() const {
    // _next never passes _corners.size(): FollowPath raises it only while HasPath holds, and
    // whatever empties the list also resets it to 0. At the end of the path this yields an empty
    // vector.
    return std::vector<glm::vec3>(_corners.begin() + static_cast<std::ptrdiff_t>(_next), _corners.end());
}

float NavigationAgent::RemainingDistance() const {
    if (!HasPath()) return 0.0f;
    glm::vec3 at = GetTransform().Position();
    float distance = 0.0f;
    for (size_t i = _next; i < _corners.size(); ++i) {
        distance += glm::distance(at, _corners[i]);
        at = _corners[i];
    }
    return distance;
}

void NavigationAgent::Warp(const glm::vec3& position) {
    RequireFinite(position, "warp position");
    Place(GetNavigation().ClosestPoint(position));
    // Must come after Place, since planning starts from the object's current position.
    if (_hasDestination) PlanPath();
}

void NavigationAgent::Move(const glm::vec3& delta) {
    RequireFinite(delta, "move");
    const glm::vec3 from = GetTransform().Position();
    // Going through Place makes this the new baseline, so KeepOnSurface does not treat the move as
    // an outside one. The path is not planned again; the walk heads for the same corner from the
    // new spot.
    Place(GetNavigation().MoveAlongSurface(from, from + delta));
}

void NavigationAgent::OnEnable() {
    // Wherever the object is put before the agent's first step (while it was off, or just after it
    // was switched on or made from a template) is accepted as it is.
    _lastPositionKnown = false;
}

void NavigationAgent::OnDisable() {
    _lastPositionKnown = false;
    _velocity = glm::vec3(0.0f);
}

void NavigationAgent::Update() {
    KeepOnSurface();
    Navigation& navigation = GetNavigation();
    // A path that ended short of the destination still gets here after a rebuild, because the new
    // surface may open the rest of the way.
    if (_hasDestination && _plannedOnBuild != navigation.BuildCount()) {
        // The surface changed under the path; an agent that stands at its destination stays put.
        const bool arrived =
            !HasPath() && glm::distance(GetTransform().Position(), _destination) <= kSamePoint;
        if (arrived || !MayHaveBetterPath()) {
            // Marks the path as good for this build, so the test is not repeated every frame until
            // the next one.
            _plannedOnBuild = navigation.BuildCount();
        } else if (navigation.TakeReplan()) {
            PlanPath();
        }  // else it walks on and asks again the next frame
    }
    FollowPath(GetEngine().GetTime().DeltaTime());
}

void NavigationAgent::LateUpdate() {
    // Catches what others moved after this agent's Update, within the same frame.
    KeepOnSurface();
}

void NavigationAgent::Place(const glm::vec3& position) {
    GetTransform().SetPosition(position);
    _lastPosition = position;
    _lastPositionKnown = true;
}

void NavigationAgent::KeepOnSurface() {
    const glm::vec3 position = GetTransform().Position();
    if (!_lastPositionKnown) {
        _lastPosition = position;
        _lastPositionKnown = true;
        return;
    }
    // An exact comparison, so an object nobody moved costs no mesh query.
    if (position == _lastPosition) return;
    Navigation& navigation = GetNavigation();
    if (!navigation.HasMesh()) {
        // With no mesh to slide on, the move is accepted and becomes the baseline; otherwise the
        // whole distance covered meanwhile would be judged as one move once a mesh exists.
        _lastPosition = position;
        return;
    }
    // A shove of 1 m slides along the surface and stops at walls; a jump of 3 m goes to the
    // closest mesh point, even across a wall.
    if (glm::distance(position, _lastPosition) > kWarpDistance) {
        Place(navigation.ClosestPoint(position));
    } else {
        Place(navigation.MoveAlongSurface(_lastPosition, position));
    }
}

bool NavigationAgent::MayHaveBetterPath() const {
    if (!HasPath()) return true;
    const glm::vec3& end = _corners.back();
    // The path stops short of the destination, so a changed surface might lead closer. Height is
    // left out of this test.
    if (glm::length(glm::vec2(end.x - _destination.x, end.z - _destination.z)) > kSamePoint) return true;
    const glm::vec3 position = GetTransform().Position();
    float left = 0.0f;
    glm::vec3 from = position;
    for (size_t i = _next; i < _corners.size(); ++i) {
        left += glm::distance(from, _corners[i]);
        from = _corners[i];
    }
    return GetNavigation().MayChangeWay(_plannedOnBuild, position, _destination, left);
}

void NavigationAgent::PlanPath() {
    Navigation& navigation = GetNavigation();
    // Recorded even when no path results, so Update does not plan again on the same build.
    _plannedOnBuild = navigation.BuildCount();
    _next = 0;
    _corners.clear();
    if (!_hasDestination) return;
    if (!navigation.HasMesh()) {
        _corners.push_back(_destination);
        return;
    }
    _corners = navigation.FindPathTowards(GetTransform().Position(), _destination);
    // The mesh answers in its own precision; a path that ends where it was asked to ends exactly there.
    if (!_corners.empty()) {
        glm::vec3& end = _corners.back();
        const float across = glm::length(glm::vec2(end.x - _destination.x, end.z - _destination.z));
        // Only an end that matches the destination is snapped to it. A path to the closest
        // reachable point must keep its own end, or the agent would leave the mesh on its last
        // leg.
        if (across <= kSamePoint && std::abs(end.y - _destination.y) <= navigation.Settings().agentClimb)
            end = _destination;
    }
}

void NavigationAgent::FollowPath(float deltaTime) {
    // Cleared first, so the early return below reports a standing agent.
    _velocity = glm::vec3(0.0f);
    if (!HasPath() || deltaTime <= 0.0f) return;
    const glm::vec3 start = GetTransform().Position();
    glm::vec3 position = start;
    float step = _speed * deltaTime;
    // One frame may pass several corners. At 3.5 m/s and 0.1 s the step is 0.35 m: a corner 0.1 m
    // away is taken, and the remaining 0.25 m goes towards the next one.
    while (HasPath() && step > 0.0f) {
        const glm::vec3 target = _corners[_next];
        const float distance = glm::distance(position, target);
        if (distance <= step) {
            position = target;  // exactly, so the destination is met and never overshot
            step -= distance;
            ++_next;
        } else {
            // Here distance is greater than step, which is above zero, so the division is well
            // defined.
            position += (target - position) * (step / distance);
            step = 0.0f;
        }
    }
    if (!HasPath()) {
        _corners.clear();
        _next = 0;
    }
    Place(position);
    // The net displacement, so in a frame that rounds a corner the velocity is lower than _speed.
    const glm::vec3 moved = position - start;
    _velocity = moved / deltaTime;
    TurnTowards(moved, deltaTime);
}

void NavigationAgent::TurnTowards(const glm::vec3& direction, float deltaTime) {
    // A purely vertical move has no heading to turn to.
    if (glm::length(glm::vec2(direction.x, direction.z)) < 1e-6f) return;
    Transform& transform = GetTransform();
    // A turn about the world's up axis, applied to the rotation as it is: no round trip through
    // Euler angles, and whatever tilt the figure has stays.
    const glm::quat rotation = transform.Rotation();
    // The heading is worked out again only when the rotation differs from the one it was taken
    // from, whether this method or something else turned the object.
    if (!_headingKnown || rotation != _headedRotation) {
        const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
        // Measured from +z towards +x: facing +z gives 0, facing +x gives 90.
        _heading = glm::degrees(std::atan2(forward.x, forward.z));
        _headedRotation = rotation;
        _headingKnown = true;
    }
    const float heading = _heading;
    const float target = glm::degrees(std::atan2(direction.x, direction.z));
    // From heading 170 to target -170: -340 + 540 = 200, minus 180 is a turn of 20, not -340.
    // Adding 540 keeps the operand of fmod positive, as its result takes the operand's sign.
    const float turn = std::fmod(target - heading + 540.0f, 360.0f) - 180.0f;  // shortest, in [-180, 180)
    const float most = _angularSpeed * deltaTime;
    // At 720 degrees per second and a frame of 0.02 s, the turn is held to 14.4 degrees either
    // way.
    const float step = std::clamp(turn, -most, most);
    if (step == 0.0f) return;
    transform.SetRotation(glm::angleAxis(glm::radians(step), glm::vec3(0.0f, 1.0f, 0.0f)) * rotation);
}

}  // namespace engine
