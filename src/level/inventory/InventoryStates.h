#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "core/State.h"
#include "core/SubscriptionSet.h"

namespace core {
class Timer;
}

namespace level {

class InventoryController;

// A state of a good. The listener of a landing may take the good out of the world from inside
// the flight's tick, so a tick keeps its state alive through shared_from_this until it returns.
class InventoryState : public core::State, public std::enable_shared_from_this<InventoryState> {
public:
    void Initialize() override {}
    void Dispose() override {}
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    InventoryController* _inventory = nullptr;
};

// Lies where its owner puts it.
class InventoryIdleState final : public InventoryState {};

// A straight flight to a point fixed when it starts; a moving carrier catches the good up once it
// has landed.
class InventoryFlyState final : public InventoryState {
public:
    static constexpr float kArrivalDistance = 0.05f;  // metres

    InventoryFlyState(const glm::vec3& endPosition, float flyTime)
        : _endPosition(endPosition), _flyTime(flyTime) {}

    void Initialize() override;
    void Dispose() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

    const glm::vec3& EndPosition() const { return _endPosition; }

private:
    void OnTick();

    std::shared_ptr<core::Timer> _timer;
    core::SubscriptionSet _subscriptions;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _endPosition;
    float _flyTime;             // seconds
    float _timeElapsed = 0.0f;  // seconds since the flight began
};

}  // namespace level
