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
class CleanerController;
class ItemController;

// States keep themselves alive (shared_from_this) while a handler of theirs switches away.
class CleanerState : public core::State, public std::enable_shared_from_this<CleanerState> {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    // Claims the first registered zone of the cleaner's kind in its area (takes it out of the
    // registry) and walks to it; false when there is none.
    bool FindUsedItem();

    CleanerController* _cleaner = nullptr;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<core::Context> _context;  // the cleaner's, for the game view's camera rig
};

// Decides the first real state from the saved flag, the area and the saved progress.
class CleanerInitializeState final : public CleanerState {
public:
    void Initialize() override;
};

// Not for sale yet: waits for its area to be bought and the progress to reach its target. A
// cleaner whose area does not exist stays here.
class CleanerHiddenState final : public CleanerState {
public:
    void Initialize() override;

private:
    void OnProgressChanged(int progress);
    void OnAreaPurchased(AreaController* area);
    void CheckIsPurchasable(int progress);
};

class CleanerReadyToPurchaseState final : public CleanerState {
public:
    void Initialize() override;

private:
    void PlayerOnItem(ItemController* zone);
};

// Every state of a bought cleaner: the player can pay for the next level in its zone meanwhile.
class CleanerUpdateState : public CleanerState {
public:
    void Initialize() override;

private:
    void PlayerOnItem(ItemController* zone);
    void OnProgressChanged(int progress);
};

class CleanerIdleState final : public CleanerUpdateState {
public:
    void Initialize() override;

private:
    void OnItemAdded(ItemController* item);
};

// Walks to a point at the speed of its level when it sets off.
class CleanerWalkState : public CleanerUpdateState {
public:
    static constexpr float kReachDistance = 0.05f;  // metres

    explicit CleanerWalkState(const glm::vec3& endPosition) : _endPosition(endPosition) {}
    void Initialize() override;
    const glm::vec3& EndPosition() const { return _endPosition; }

protected:
    virtual void OnReachDistance() = 0;

private:
    void OnTick();

    glm::vec3 _endPosition;
};

class CleanerWalkToItemState final : public CleanerWalkState {
public:
    explicit CleanerWalkToItemState(std::shared_ptr<ItemController> item);
    const std::shared_ptr<ItemController>& Item() const { return _item; }

protected:
    void OnReachDistance() override;

private:
    std::shared_ptr<ItemController> _item;
};

// Walks home, turning to new work as soon as it is announced.
class CleanerWalkHomeState final : public CleanerWalkState {
public:
    using CleanerWalkState::CleanerWalkState;
    void Initialize() override;

protected:
    void OnReachDistance() override;

private:
    void OnItemAdded(ItemController* item);
};

// Works the zone off for the time it still owes, then walks home.
class CleanerCleaningState final : public CleanerUpdateState {
public:
    explicit CleanerCleaningState(std::shared_ptr<ItemController> item) : _item(std::move(item)) {}
    void Initialize() override;
    const std::shared_ptr<ItemController>& Item() const { return _item; }

private:
    void OnTick();

    std::shared_ptr<ItemController> _item;
};

}  // namespace level
