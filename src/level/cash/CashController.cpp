/*
 * Drives one pack's view through a state machine, where each movement method replaces the current
 * state with a new one. A flight reads its start from the view's transform, so calling another
 * movement method in mid-flight continues from the pack's present place. Arrival at a place of
 * removal comes back from the states through FireRemoveCash.
 */
#include "level/cash/CashController.h"

#include "core/Context.h"
#include "core/Injector.h"
#include "core/StateManager.h"
#include "engine/scene/Transform.h"
#include "level/cash/CashStates.h"
#include "level/cash/CashView.h"

namespace level {

CashController::CashController(CashView& view, const glm::vec3& startPosition,
                               const std::shared_ptr<core::Context>& context)
    : _view(&view),
      _context(std::make_shared<core::Context>(context)),
      _injector(std::make_shared<core::Injector>(_context)),
      _stateManager(std::make_shared<core::StateManager<CashState>>()) {
    _view->GetTransform().SetPosition(startPosition);
    // Dozens of packs change state every second; their switches would drown the log.
    _stateManager->SetIsSendLogs(false);
    // Installed as Unowned because the context belongs to this controller; an owning pointer would
    // make a cycle.
    _context->Install(core::Unowned(this), _injector, _stateManager);
    _injector->Inject(*_stateManager);
}

CashController::~CashController() = default;

engine::Transform& CashController::Transform() const {
    return _view->GetTransform();
}

void CashController::Idle() {
    _stateManager->SwitchToState(std::make_shared<CashIdleState>());
}

void CashController::FlyToPile(const glm::vec3& endPosition) {
    _stateManager->SwitchToState(std::make_shared<CashFlyToPileState>(endPosition));
}

void CashController::FlyToRemove(const glm::vec3& endPosition) {
    _stateManager->SwitchToState(std::make_shared<CashFlyToRemoveState>(endPosition));
}

void CashController::FlyToPlayer() {
    _stateManager->SwitchToState<CashFlyToPlayerState>();
}

void CashController::FireRemoveCash() {
    if (!REMOVE_CASH.Empty()) REMOVE_CASH.Raise(this);
}

// Needed before the controller is dropped in mid-flight, so that the flying state can leave the
// timer's tick.
void CashController::Dispose() {
    _stateManager->Dispose();
}

}  // namespace level
