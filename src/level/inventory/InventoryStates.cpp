/*
 * Moves a good in a straight line by interpolating between its position at the start and a fixed
 * end point on each clock tick, then reports the landing through its controller.
 */
#include "level/inventory/InventoryStates.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/Timer.h"
#include "level/inventory/InventoryController.h"
#include "level/inventory/InventoryView.h"

namespace level {

void InventoryState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&InventoryState::_inventory);
    core::State::DeclareInjectedFields(fields);
}

void InventoryFlyState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&InventoryFlyState::_timer);
    InventoryState::DeclareInjectedFields(fields);
}

void InventoryFlyState::Initialize() {
    _startPosition = _inventory->View().Position();
    _timeElapsed = 0.0f;
    _subscriptions.Add(_timer->TICK(), this, &InventoryFlyState::OnTick);
}

void InventoryFlyState::Dispose() {
    // Stops the ticks, so a flight that has been replaced no longer moves the good.
    _subscriptions.ReleaseAll();
}

void InventoryFlyState::OnTick() {
    const std::shared_ptr<InventoryState> keepAlive = shared_from_this();
    InventoryView& view = _inventory->View();
    // A zero flight time lands at once rather than dividing by zero.
    const float t = _flyTime > 0.0f ? std::clamp(_timeElapsed / _flyTime, 0.0f, 1.0f) : 1.0f;
    // The position is set before time advances, so the first tick stays at the start. A 2 metre
    // flight of 0.5 seconds with 0.1 second ticks goes 0, 0.4, 0.8 and so on, landing on the
    // sixth.
    view.SetPosition(_startPosition + (_endPosition - _startPosition) * t);
    _timeElapsed += _timer->DeltaTime();
    if (glm::distance(view.Position(), _endPosition) < kArrivalDistance) {
        view.SetPosition(_endPosition);
        _inventory->FireFlyEnd();
    }
}

}  // namespace level
