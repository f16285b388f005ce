#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/Event.h"

namespace core {
class Context;
class Injector;
template <class T>
class StateManager;
}  // namespace core
namespace engine {
class Transform;
}

namespace level {

class CashState;
class CashView;

// One flying or resting pack of notes: its view and the state machine of its flights.
class CashController {
public:
    // Puts the view at startPosition. The states are injected from a child of context holding
    // this controller, so they also reach the clock and the world registry.
    CashController(CashView& view, const glm::vec3& startPosition,
                   const std::shared_ptr<core::Context>& context);
    virtual ~CashController();
    CashController(const CashController&) = delete;
    CashController& operator=(const CashController&) = delete;

    CashView& View() const { return *_view; }
    engine::Transform& Transform() const;
    const std::shared_ptr<core::StateManager<CashState>>& StateManager() const { return _stateManager; }

    // The pack has arrived where it disappears.
    engine::Event<CashController*> REMOVE_CASH;

    void Idle();
    void FlyToPile(const glm::vec3& endPosition);
    void FlyToRemove(const glm::vec3& endPosition);
    void FlyToPlayer();
    void FireRemoveCash();
    void Dispose();

private:
    CashView* _view;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::Injector> _injector;
    std::shared_ptr<core::StateManager<CashState>> _stateManager;
};

}  // namespace level
