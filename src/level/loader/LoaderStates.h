#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "core/State.h"
#include "core/SubscriptionSet.h"

namespace core {
class Context;
class Timer;
}  // namespace core

namespace level {
class GameManager;

class AreaController;
class ItemController;
class LoaderController;

// States keep themselves alive (shared_from_this) while a handler of theirs switches away.
class LoaderState : public core::State, public std::enable_shared_from_this<LoaderState> {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    LoaderController* _loader = nullptr;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<core::Context> _context;  // the loader's, for the game view's camera rig
};

// Decides the first real state; a loader already bought reports itself purchased.
class LoaderInitializeState final : public LoaderState {
public:
    void Initialize() override;
};

// Not for sale yet: waits for its area to be bought and the progress to reach its target. A
// loader whose area does not exist stays here.
class LoaderHiddenState final : public LoaderState {
public:
    void Initialize() override;

private:
    void OnProgressChanged(int progress);
    void OnAreaPurchased(AreaController* area);
    void CheckIsPurchasable(int progress);
};

class LoaderReadyToPurchaseState final : public LoaderState {
public:
    void Initialize() override;

private:
    void PlayerOnItem(ItemController* zone);
};

// Every state in which the player can pay for the loader's next level.
class LoaderUpdateState : public LoaderState {
public:
    void Initialize() override;

private:
    void PlayerOnItem(ItemController* zone);
    void OnProgressChanged(int progress);
};

class LoaderIdleState final : public LoaderUpdateState {
public:
    void Initialize() override;
};

// Walks to a point at the speed of its level when it sets off, and reports its arrival; it stays
// in force after the report until the supply module sends it on.
class LoaderWalkState : public LoaderUpdateState {
public:
    static constexpr float kReachDistance = 0.05f;  // metres

    explicit LoaderWalkState(const glm::vec3& endPosition) : _endPosition(endPosition) {}
    void Initialize() override;
    const glm::vec3& EndPosition() const { return _endPosition; }

protected:
    virtual void OnReachDistance() = 0;

private:
    void OnTick();

    glm::vec3 _endPosition;
};

class LoaderWalkToItemState final : public LoaderWalkState {
public:
    using LoaderWalkState::LoaderWalkState;

protected:
    void OnReachDistance() override;
};

class LoaderWalkToUtilityState final : public LoaderWalkState {
public:
    using LoaderWalkState::LoaderWalkState;

protected:
    void OnReachDistance() override;
};

class LoaderWalkHomeState final : public LoaderWalkState {
public:
    using LoaderWalkState::LoaderWalkState;

protected:
    void OnReachDistance() override;
};

// At the shelf, waiting for its good to fly to it; no upgrade is taken meanwhile.
class LoaderArrivedToUtilityState final : public LoaderState {
public:
    void Initialize() override;
};

}  // namespace level
