/*
 * Holds the basic unit states: standing, walking to a point, walking out of the hotel and serving
 * at the desk. Standing states switch the navigation agent off. A walk switches it on, sends it to
 * _endPosition and checks the remaining distance on each tick; on arrival it calls
 * OnReachDistance, which derived walks override to choose what follows.
 */
#include "level/unit/UnitStates.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "core/Timer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/unit/UnitController.h"
#include "level/unit/UnitView.h"
#include "world/LevelView.h"

namespace level {

glm::vec3 UnitSpawnPosition(const game::LevelView& levelView) {
    if (levelView.UnitSpawnPoint() == nullptr) {
        throw std::logic_error("LevelView \"" + levelView.GetGameObject().Path() +
                               "\" has no _unitSpawnPoint: guests have nowhere to appear");
    }
    return levelView.UnitSpawnPoint()->Position();
}

void UnitIdleState::Initialize() {
    UnitView& view = _unit->View();
    view.SetAgentEnabled(false);
    view.Idle(view.Sex(), 0);
}

void UnitWalkState::Initialize() {
    UnitView& view = _unit->View();
    view.Walk(0);
    view.SetAgentEnabled(true);
    view.SetAgentDestination(_endPosition);
    // The agent stays on after this state: the next walk goes on from here, a standing state
    // switches it off.
    _subscriptions.Add(_timer->TICK(), this, &UnitWalkState::OnTick);
}

void UnitWalkState::Hold(bool held) {
    // A repeated call must change nothing, or it would restart the animation at a new random
    // offset.
    if (held == _held) return;
    _held = held;
    UnitView& view = _unit->View();
    if (held) {
        view.StopAgent();
        view.Idle(view.Sex(), 0);
    } else {
        view.Walk(0);
        // StopAgent made the agent forget its destination, so it has to be given again.
        view.SetAgentDestination(_endPosition);
    }
}

void UnitWalkState::OnTick() {
    if (glm::distance(_unit->View().Position(), _endPosition) > kReachDistance) return;
    const auto self = shared_from_this();
    OnReachDistance();
}

void UnitWalkState::OnReachDistance() {
    _unit->SwitchToState(std::make_shared<UnitIdleState>());
}

void UnitWalkToRemoveState::Initialize() {
    UnitWalkState::Initialize();
    _unit->Area = -1;
}

// Replaces the base behaviour, so the guest does not go idle; taking it away is left to the
// subscribers of ON_REMOVE.
void UnitWalkToRemoveState::OnReachDistance() {
    _unit->FireUnitRemove();
}

void UnitReceptionState::Initialize() {
    UnitView& view = _unit->View();
    view.SetAgentEnabled(false);
    view.Reception();
    view.SetEuler({0.0f, 180.0f, 0.0f});
}

}  // namespace level
