/*
 * Moves a pack from where it is to a target over _flyTime, one step per timer tick. Initialize
 * notes the start and joins the tick, Dispose leaves it. Flights to a fixed point end through
 * OnEnd, which either rests the pack or reports it for removal; the flight to the player aims anew
 * at each tick and reports by itself.
 */
#include "level/cash/CashStates.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/Timer.h"
#include "engine/scene/Transform.h"
#include "level/cash/CashController.h"
#include "level/world/GameManager.h"

namespace level {

void CashState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&CashState::_cash);
    core::State::DeclareInjectedFields(fields);
}

void CashFlyToPositionState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&CashFlyToPositionState::_timer);
    CashState::DeclareInjectedFields(fields);
}

void CashFlyToPositionState::Initialize() {
    _startPosition = _cash->Transform().Position();
    _timeElapsed = 0.0f;
    _timer->TICK().Add(this, &CashFlyToPositionState::OnTick);
}

void CashFlyToPositionState::Dispose() {
    _timer->TICK().Remove(this, &CashFlyToPositionState::OnTick);
}

void CashFlyToPositionState::OnTick() {
    // OnEnd can make the state manager let go of this state, so the local pointer keeps it alive
    // until the method returns.
    const std::shared_ptr<CashState> keepAlive = shared_from_this();
    engine::Transform& transform = _cash->Transform();
    // Time is added after the move, so the first tick draws the start. The clamp stops at 1, which
    // puts the pack on the target even after a long frame.
    const float t = std::clamp(_timeElapsed / _flyTime, 0.0f, 1.0f);
    transform.SetPosition(_startPosition + (_endPosition - _startPosition) * t);
    _timeElapsed += _timer->DeltaTime();
    if (glm::distance(transform.Position(), _endPosition) < kArrivalDistance) {
        transform.SetPosition(_endPosition);
        OnEnd();
    }
}

void CashFlyToPileState::OnEnd() {
    _cash->Idle();
}

void CashFlyToRemoveState::OnEnd() {
    _cash->FireRemoveCash();
}

void CashFlyToPlayerState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&CashFlyToPlayerState::_gameManager);
    fields.Private(&CashFlyToPlayerState::_timer);
    CashState::DeclareInjectedFields(fields);
}

void CashFlyToPlayerState::Initialize() {
    _startPosition = _cash->Transform().Position();
    _timeElapsed = 0.0f;
    _timer->TICK().Add(this, &CashFlyToPlayerState::OnTick);
}

void CashFlyToPlayerState::Dispose() {
    _timer->TICK().Remove(this, &CashFlyToPlayerState::OnTick);
}

void CashFlyToPlayerState::OnTick() {
    const std::shared_ptr<CashState> keepAlive = shared_from_this();
    const std::optional<glm::vec3> aim = _gameManager->PlayerAimPosition();
    if (!aim) {
        // Nobody to fly to: the note has nowhere to go but away.
        _cash->FireRemoveCash();
        return;
    }
    engine::Transform& transform = _cash->Transform();
    const float t = std::clamp(_timeElapsed / _flyTime, 0.0f, 1.0f);
    // The start stays fixed while the aim moves, so once t is 1 the pack is on the player, however
    // fast the player runs.
    transform.SetPosition(_startPosition + (*aim - _startPosition) * t);
    _timeElapsed += _timer->DeltaTime();
    if (glm::distance(transform.Position(), *aim) < kArrivalDistance) _cash->FireRemoveCash();
}

}  // namespace level
