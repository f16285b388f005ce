#pragma once

#include <memory>

#include "core/StateManager.h"
#include "engine/Event.h"
#include "level/unit/UnitModel.h"
#include "level/unit/UnitState.h"

namespace core {
class Context;
}

namespace level {

class UnitView;

// A guest or a receptionist: its figure, its speeds and the state machine that walks it
// through the hotel. Its states receive the unit and the services of the given context.
class UnitController {
public:
    UnitController(UnitView& view, int index, const std::shared_ptr<core::Context>& context);
    UnitController(const UnitController&) = delete;
    UnitController& operator=(const UnitController&) = delete;

    UnitView& View() const { return *_view; }
    const std::shared_ptr<UnitModel>& Model() const { return _model; }
    std::shared_ptr<UnitState> CurrentState() const { return _stateManager->Current(); }

    // Number of the area of the guest's room: 0 before check-in, -1 once it walks out.
    int Area = 0;

    engine::Event<UnitController*> ON_REMOVE;            // reached the exit; the owner removes it
    engine::Event<UnitController*> ON_REMOVE_FROM_LINE;  // left the reception queue for its room

    void FireUnitRemove() { ON_REMOVE.Raise(this); }
    void FireUnitRemoveFromLine() { ON_REMOVE_FROM_LINE.Raise(this); }

    void SwitchToState(std::shared_ptr<UnitState> state) { _stateManager->SwitchToState(std::move(state)); }
    // Leaves the current state (its exit runs); the unit does nothing more afterwards.
    void Dispose();

private:
    UnitView* _view;
    std::shared_ptr<UnitModel> _model;
    std::shared_ptr<core::Context> _context;  // the unit's own, a child of the given one
    std::shared_ptr<core::StateManager<UnitState>> _stateManager;
};

}  // namespace level
