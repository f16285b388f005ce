#pragma once

#include <memory>

#include "core/State.h"

namespace core {
class Timer;
}

namespace level {

class UnitController;

// Base of a unit's states: each receives its unit and the game clock. A state may leave its
// machine from inside its own tick handler, so handlers that switch state hold on to the state
// (shared_from_this) until they return.
class UnitState : public core::State, public std::enable_shared_from_this<UnitState> {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    std::shared_ptr<UnitController> _unit;
    std::shared_ptr<core::Timer> _timer;
};

}  // namespace level
