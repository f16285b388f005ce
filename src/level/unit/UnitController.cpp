/*
 * Sets up a unit with a context of its own, a state machine and its speeds. The unit and an
 * injector go into that context first, then the injector serves the state machine.
 */
#include "level/unit/UnitController.h"

#include "config/GameConfig.h"
#include "core/Context.h"
#include "core/Injector.h"
#include "core/Timer.h"
#include "level/unit/UnitView.h"

namespace level {

// An override in a derived state must call this too, or _unit and _timer, which the Initialize
// methods use, are not declared for injection.
void UnitState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&UnitState::_unit);
    fields.Protected(&UnitState::_timer);
    core::State::DeclareInjectedFields(fields);
}

UnitController::UnitController(UnitView& view, int index, const std::shared_ptr<core::Context>& context)
    : _view(&view) {
    _view->Index = index;

    _context = std::make_shared<core::Context>(context);
    // The unit owns its context; registered unowned so that the two do not keep each other alive.
    _context->Install(core::Unowned(this));
    auto injector = std::make_shared<core::Injector>(_context);
    _context->Install(injector);
    _stateManager = std::make_shared<core::StateManager<UnitState>>();
    _stateManager->SetIsSendLogs(false);
    injector->Inject(_stateManager);

    const auto& config = *context->Get<config::GameConfig>();
    _model = std::make_shared<UnitModel>(config.CustomerWalkSpeed, config.PlayerRotationSpeed);
    _view->SetAgentSpeed(config.CustomerWalkSpeed);
}

// The state machine goes first, so the context still exists while the last state exits.
void UnitController::Dispose() {
    _stateManager->Dispose();
    _context.reset();
}

}  // namespace level
