#pragma once

#include <memory>

#include "level/entity/StaffStates.h"

namespace level {
class CleanerController;
class CleanerHiddenState;
class CleanerIdleState;
class CleanerReadyToPurchaseState;
class ItemController;

class CleanerState : public StaffState<CleanerController> {
protected:
    // Claims the first registered zone of the cleaner's kind in its area (takes it out of the
    // registry) and walks to it; false when there is none.
    bool FindUsedItem();
};

using CleanerStaff = StaffKind<CleanerController, CleanerState, CleanerHiddenState,
                               CleanerReadyToPurchaseState, CleanerIdleState>;

class CleanerInitializeState final : public StaffInitializeState<CleanerStaff> {};
class CleanerHiddenState final : public StaffHiddenState<CleanerStaff> {};
class CleanerReadyToPurchaseState final : public StaffReadyToPurchaseState<CleanerStaff> {};

// Waits at home for the next zone of its kind in its area.
class CleanerIdleState final : public StaffIdleState<CleanerStaff> {
public:
    void Initialize() override;

private:
    void OnItemAdded(ItemController* item);
};

class CleanerWalkToItemState final : public StaffWalkState<CleanerStaff> {
public:
    explicit CleanerWalkToItemState(std::shared_ptr<ItemController> item);
    const std::shared_ptr<ItemController>& Item() const { return _item; }

protected:
    void OnReachDistance() override;

private:
    std::shared_ptr<ItemController> _item;
};

// Walks home, turning to new work as soon as it is announced.
class CleanerWalkHomeState final : public StaffWalkState<CleanerStaff> {
public:
    using StaffWalkState::StaffWalkState;
    void Initialize() override;

protected:
    void OnReachDistance() override;

private:
    void OnItemAdded(ItemController* item);
};

// Works the zone off for the time it still owes, then walks home.
class CleanerCleaningState final : public StaffUpdateState<CleanerStaff> {
public:
    explicit CleanerCleaningState(std::shared_ptr<ItemController> item) : _item(std::move(item)) {}
    void Initialize() override;
    const std::shared_ptr<ItemController>& Item() const { return _item; }

private:
    void OnTick();

    std::shared_ptr<ItemController> _item;
};

}  // namespace level
