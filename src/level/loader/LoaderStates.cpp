#include "level/loader/LoaderStates.h"

#include "level/entity/StaffStatesImpl.h"
#include "level/loader/LoaderController.h"
#include "level/loader/LoaderView.h"

namespace level {

void LoaderStaff::EnterPurchased(LoaderController& loader) {
    loader.Idle();
    loader.FireStaffPurchased();
}

void LoaderStaff::EnterHidden(LoaderController& loader) {
    loader.Hidden();
}

void LoaderStaff::EnterReadyToPurchase(LoaderController& loader) {
    loader.ReadyToPurchase();
}

int LoaderStaff::Carried(const LoaderController& loader) {
    return loader.Inventories;
}

template class StaffState<LoaderController>;
template class StaffInitializeState<LoaderStaff>;
template class StaffHiddenState<LoaderStaff>;
template class StaffReadyToPurchaseState<LoaderStaff>;
template class StaffUpdateState<LoaderStaff>;
template class StaffIdleState<LoaderStaff>;
template class StaffWalkState<LoaderStaff>;

void LoaderWalkToItemState::OnReachDistance() {
    _staff->FireArrivedToItem();
}

void LoaderWalkToUtilityState::OnReachDistance() {
    _staff->ArrivedToUtility();
}

void LoaderWalkHomeState::OnReachDistance() {
    _staff->FireArrivedHome();
}

void LoaderArrivedToUtilityState::Initialize() {
    LoaderUnitView& unit = _staff->UnitView();
    unit.SetAgentEnabled(false);
    unit.Idle(unit.Sex(), _staff->Inventories);
    _staff->FireStaffArrivedToUtility();
}

}  // namespace level
