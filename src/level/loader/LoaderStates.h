#pragma once

#include <memory>

#include "level/entity/StaffStates.h"

namespace level {
class LoaderController;
class LoaderHiddenState;
class LoaderIdleState;
class LoaderReadyToPurchaseState;

class LoaderState : public StaffState<LoaderController> {};

// A loader reports its purchase to the supply module, and its figure holds the goods it carries.
using LoaderStaff =
    StaffKind<LoaderController, LoaderState, LoaderHiddenState, LoaderReadyToPurchaseState, LoaderIdleState>;

// A loader already bought reports itself purchased.
class LoaderInitializeState final : public StaffInitializeState<LoaderStaff> {};
class LoaderHiddenState final : public StaffHiddenState<LoaderStaff> {};
class LoaderReadyToPurchaseState final : public StaffReadyToPurchaseState<LoaderStaff> {};
class LoaderIdleState final : public StaffIdleState<LoaderStaff> {};

// The walks report their arrival; each stays in force after the report until the supply module
// sends the loader on.
class LoaderWalkToItemState final : public StaffWalkState<LoaderStaff> {
public:
    using StaffWalkState::StaffWalkState;

protected:
    void OnReachDistance() override;
};

class LoaderWalkToUtilityState final : public StaffWalkState<LoaderStaff> {
public:
    using StaffWalkState::StaffWalkState;

protected:
    void OnReachDistance() override;
};

class LoaderWalkHomeState final : public StaffWalkState<LoaderStaff> {
public:
    using StaffWalkState::StaffWalkState;

protected:
    void OnReachDistance() override;
};

// At the shelf, waiting for its good to fly to it; no upgrade is taken meanwhile.
class LoaderArrivedToUtilityState final : public LoaderState {
public:
    void Initialize() override;
};

}  // namespace level
