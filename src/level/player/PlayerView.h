#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "level/unit/UnitView.h"

namespace core {
class State;
}
namespace engine {
class Figure;
class Transform;
}  // namespace engine

namespace level {

// The figure the user steers: a staff figure with the point collected cash flies to and the body
// that shows the chosen character.
class PlayerView : public UnitStaffView {
public:
    // World position of the aim point; the figure's own position without one.
    glm::vec3 AimPosition() const;

    // The class name of the player's current state, for inspection; empty for none.
    const std::string& CurrentState() const { return _currentState; }
    void SetCurrentState(const core::State* state);

    // The body the bound model asked for (its mesh name).
    const std::string& BodyMesh() const { return _bodyMesh; }

    // Set from content.
    engine::Transform* _aimTransform = nullptr;
    engine::Figure* _body = nullptr;

protected:
    void OnModelChanged(PlayerModel& model) override;

private:
    std::string _currentState;
    std::string _bodyMesh;
};

}  // namespace level
