#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "core/State.h"

namespace core {
class Context;
class Timer;
}  // namespace core

namespace level {
class AreaController;
class GameManager;
class ItemController;

// The states a cleaner and a loader share: deciding where to start, waiting hidden for its area
// and the progress, taking the payment, the upgrade zone of a bought one, standing and walking. A
// kind names its final states over these templates (the names the log and the driver show) and
// tells the family about itself with a StaffKind. A controller with `FireStaffPurchased()` has it
// called once it stands bought; one with `Inventories` (goods in its hands) has its figure posed
// for them. The member definitions live in StaffStatesImpl.h: the kind's states file includes it
// and instantiates the family with LEVEL_STAFF_STATES(kind).

// The states and the owner of one kind of staff.
template <class TController, class TState, class THidden, class TReadyToPurchase, class TIdle>
struct StaffKind {
    using Controller = TController;
    using State = TState;
    using Hidden = THidden;
    using ReadyToPurchase = TReadyToPurchase;
    using Idle = TIdle;
};

// Every state of a member of staff: its owner and the services all of them use. States keep
// themselves alive (shared_from_this) while a handler of theirs switches away.
template <class TController>
class StaffState : public core::State, public std::enable_shared_from_this<StaffState<TController>> {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    TController* _staff = nullptr;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<core::Context> _context;  // the member's, for the game view's camera rig
};

// Decides the first real state from the saved flag, the area and the saved progress.
template <class TKind>
class StaffInitializeState : public TKind::State {
public:
    void Initialize() override;
};

// Not for sale yet: waits for its area to be bought and the progress to reach its target. A
// member whose area does not exist stays here.
template <class TKind>
class StaffHiddenState : public TKind::State {
public:
    void Initialize() override;

private:
    void OnProgressChanged(int progress);
    void OnAreaPurchased(AreaController* area);
    void CheckIsPurchasable(int progress);
};

template <class TKind>
class StaffReadyToPurchaseState : public TKind::State {
public:
    void Initialize() override;

private:
    void PlayerOnItem(ItemController* zone);
};

// Every state of a bought member in which the player can pay for its next level in its zone.
template <class TKind>
class StaffUpdateState : public TKind::State {
public:
    void Initialize() override;

private:
    void PlayerOnItem(ItemController* zone);
    void OnProgressChanged(int progress);
};

// Stands at its home spot, facing the hotel.
template <class TKind>
class StaffIdleState : public StaffUpdateState<TKind> {
public:
    void Initialize() override;
};

// Walks to a point at the speed of its level when it sets off.
template <class TKind>
class StaffWalkState : public StaffUpdateState<TKind> {
public:
    static constexpr float kReachDistance = 0.05f;  // metres

    explicit StaffWalkState(const glm::vec3& endPosition) : _endPosition(endPosition) {}
    void Initialize() override;
    const glm::vec3& EndPosition() const { return _endPosition; }

protected:
    virtual void OnReachDistance() = 0;

private:
    void OnTick();

    glm::vec3 _endPosition;
};

}  // namespace level
