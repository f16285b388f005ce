#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Navigation;

// Walks its object along the navigation mesh to a destination, and keeps it on the walkable surface.
//
// While enabled, every update it follows its path at Speed, the last step landing exactly on the
// destination, and turns the object's yaw towards where it walks. When something else moves the
// object (the player is steered directly), the move from where the agent last left it to the new
// position slides along the surface, so a figure pushed into a wall stops at the wall; a jump of more
// than kWarpDistance in one step counts as a warp onto the mesh instead. Where the object is put
// before the agent's first step after it is enabled is taken as it is (a figure taken from a pool and
// put at a spawn point). When the mesh changes under its path, it plans again if the change may
// touch it, as soon as the navigation grants it a turn (Navigation::TakeReplan), walking its old
// path until then. A disabled agent does nothing. Without any navigation mesh it walks in a
// straight line; with one, to the reachable point closest to the destination. Agents do not avoid
// each other, so runs stay reproducible.
class NavigationAgent : public Component {
public:
    static constexpr float kWarpDistance = 2.5f;  // metres moved by someone else in one step

    float Speed() const { return _speed; }  // metres per second
    void SetSpeed(float metresPerSecond);
    float AngularSpeed() const { return _angularSpeed; }  // degrees per second of turning
    void SetAngularSpeed(float degreesPerSecond);

    // Plans the way from where the object stands now; the walk starts at the next update.
    void SetDestination(const glm::vec3& destination);
    const glm::vec3& Destination() const { return _destination; }  // as set, not moved onto the mesh
    // Stops and forgets the destination.
    void ResetPath();
    // Still on the way: the destination (or the closest reachable point) is not reached yet.
    bool HasPath() const { return _next < _corners.size(); }
    // The remaining corners of the path, the next one first; the last is where the walk ends.
    std::vector<glm::vec3> RemainingCorners() const;
    // Metres left along the path from where the object stands; 0 without a path.
    float RemainingDistance() const;
    // Of the agent's own walking in the last update, metres per second; zero while standing.
    const glm::vec3& Velocity() const { return _velocity; }

    // Puts the object at the point of the mesh closest to `position`, without sliding there, and
    // plans the way to the destination again.
    void Warp(const glm::vec3& position);
    // Moves the object by `delta`, sliding along the surface and stopping at walls.
    void Move(const glm::vec3& delta);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    Navigation& GetNavigation() const;
    void KeepOnSurface();
    void PlanPath();
    // After the surface changed: whether the change may touch the path or open a shorter one.
    bool MayHaveBetterPath() const;
    void FollowPath(float deltaTime);
    void TurnTowards(const glm::vec3& direction, float deltaTime);
    void Place(const glm::vec3& position);

    float _speed = 3.5f;
    float _angularSpeed = 720.0f;
    glm::vec3 _destination{0.0f};
    bool _hasDestination = false;
    std::vector<glm::vec3> _corners;  // where the walk turns, ending at the destination
    size_t _next = 0;                 // index of the corner walked to
    uint64_t _plannedOnBuild = 0;     // Navigation::BuildCount the path was planned on
    glm::vec3 _velocity{0.0f};
    // The heading (degrees) of the rotation it was last worked out for: walking straight on, the
    // figure's rotation stays, and so does its heading.
    glm::quat _headedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _heading = 0.0f;
    bool _headingKnown = false;
    glm::vec3 _lastPosition{0.0f};  // where the agent last left the object, world space
    bool _lastPositionKnown = false;
};

}  // namespace engine
