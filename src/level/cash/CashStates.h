#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "core/State.h"

namespace core {
class Timer;
}

namespace level {
class GameManager;

class CashController;

// A state of a pack. It may end its own machine (a pack that arrives is removed from inside its
// tick), so a tick keeps the state alive through shared_from_this until it returns.
class CashState : public core::State, public std::enable_shared_from_this<CashState> {
public:
    void Initialize() override {}
    void Dispose() override {}
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    CashController* _cash = nullptr;
};

// Lies still on a pile.
class CashIdleState : public CashState {};

// A straight flight to a fixed point in _flyTime, placed exactly there on arrival.
class CashFlyToPositionState : public CashState {
public:
    static constexpr float _flyTime = 0.3f;           // seconds
    static constexpr float kArrivalDistance = 0.05f;  // metres

    explicit CashFlyToPositionState(const glm::vec3& endPosition) : _endPosition(endPosition) {}

    void Initialize() override;
    void Dispose() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

    const glm::vec3& EndPosition() const { return _endPosition; }

protected:
    // Runs last in the tick that arrives; the machine may be switched or ended from it.
    virtual void OnEnd() = 0;

    std::shared_ptr<core::Timer> _timer;

private:
    void OnTick();

    glm::vec3 _startPosition{0.0f};
    glm::vec3 _endPosition;
    float _timeElapsed = 0.0f;  // seconds since the flight began
};

// Flies onto a pile slot, then lies there.
class CashFlyToPileState : public CashFlyToPositionState {
public:
    using CashFlyToPositionState::CashFlyToPositionState;

protected:
    void OnEnd() override;
};

// Flies to a purchase's label, then disappears.
class CashFlyToRemoveState : public CashFlyToPositionState {
public:
    using CashFlyToPositionState::CashFlyToPositionState;

protected:
    void OnEnd() override;
};

// Flies to the player's aim point, which moves with the player, then disappears. Entered by class,
// so one object serves every flight of the pack.
class CashFlyToPlayerState : public CashState {
public:
    static constexpr float _flyTime = 0.2f;           // seconds
    static constexpr float kArrivalDistance = 0.05f;  // metres

    void Initialize() override;
    void Dispose() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

private:
    void OnTick();

    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<core::Timer> _timer;
    glm::vec3 _startPosition{0.0f};
    float _timeElapsed = 0.0f;  // seconds since the flight began
};

}  // namespace level
