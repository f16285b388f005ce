/*
 * Gives one good its own small state machine. The constructor builds a child context holding the
 * controller, injector and state manager, and Fly and Idle then switch to a newly made state, so
 * no flight data carries over from one flight to the next. The states report back through
 * FireFlyEnd, which passes the controller to its listeners.
 */
#include "level/inventory/InventoryController.h"

#include "core/Context.h"
#include "core/Injector.h"
#include "core/StateManager.h"
#include "level/inventory/InventoryStates.h"
#include "level/inventory/InventoryView.h"

namespace level {

InventoryController::InventoryController(InventoryView& view, config::InventoryType type,
                                         const std::shared_ptr<core::Context>& context)
    : _view(&view),
      _type(type),
      _context(std::make_shared<core::Context>(context)),
      _injector(std::make_shared<core::Injector>(_context)),
      _stateManager(std::make_shared<core::StateManager<InventoryState>>()) {
    // The controller owns this context, so it is installed without ownership; an owning pointer
    // would make a cycle. Injection follows because it draws on what is installed here.
    _context->Install(core::Unowned(this), _injector, _stateManager);
    _injector->Inject(*_stateManager);
}

InventoryController::~InventoryController() = default;

std::shared_ptr<InventoryState> InventoryController::Current() const {
    return _stateManager->Current();
}

void InventoryController::Fly(const glm::vec3& endPosition, float flyTime) {
    _stateManager->SwitchToState(std::make_shared<InventoryFlyState>(endPosition, flyTime));
}

void InventoryController::Idle() {
    _stateManager->SwitchToState(std::make_shared<InventoryIdleState>());
}

void InventoryController::FireFlyEnd() {
    if (!ON_FLY_END.Empty()) ON_FLY_END.Raise(this);
}

void InventoryController::FireRemove() {
    if (!ON_REMOVE.Empty()) ON_REMOVE.Raise(this);
}

void InventoryController::Dispose() {
    _stateManager->Dispose();
}

}  // namespace level
