#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "config/InventoryType.h"
#include "engine/Event.h"

namespace core {
class Context;
class Injector;
template <class T>
class StateManager;
}  // namespace core

namespace level {

class InventoryState;
class InventoryView;

// One good a character carries: its view and the state machine of its flights. It enters no
// state until its owner first makes it fly or lie still.
class InventoryController {
public:
    // The states are injected from a child of context holding this controller, so they also
    // reach the clock.
    InventoryController(InventoryView& view, config::InventoryType type,
                        const std::shared_ptr<core::Context>& context);
    ~InventoryController();
    InventoryController(const InventoryController&) = delete;
    InventoryController& operator=(const InventoryController&) = delete;

    config::InventoryType Type() const { return _type; }
    InventoryView& View() const { return *_view; }
    std::shared_ptr<InventoryState> Current() const;

    // The good reached the end of a flight.
    engine::Event<InventoryController*> ON_FLY_END;
    // The good is to be taken out of the world.
    engine::Event<InventoryController*> ON_REMOVE;

    // A straight flight from where the good is to endPosition in flyTime seconds.
    void Fly(const glm::vec3& endPosition, float flyTime);
    void Idle();
    void FireFlyEnd();
    void FireRemove();
    void Dispose();

private:
    InventoryView* _view;
    config::InventoryType _type;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::Injector> _injector;
    std::shared_ptr<core::StateManager<InventoryState>> _stateManager;
};

}  // namespace level
