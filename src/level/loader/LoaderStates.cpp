/*
 * Decides what a loader does on arrival. Reaching an item or home only raises an event, while
 * reaching the shelf switches to a waiting state.
 */
#include "level/loader/LoaderStates.h"

#include "level/entity/StaffStatesImpl.h"
#include "level/loader/LoaderController.h"
#include "level/loader/LoaderView.h"

LEVEL_STAFF_STATES(level::LoaderStaff);

namespace level {

void LoaderWalkToItemState::OnReachDistance() {
    _staff->FireArrivedToItem();
}

void LoaderWalkToUtilityState::OnReachDistance() {
    _staff->ArrivedToUtility();
}

void LoaderWalkHomeState::OnReachDistance() {
    _staff->FireArrivedHome();
}

// The figure is stopped and set idle before the arrival is reported, so listeners find it already
// standing.
void LoaderArrivedToUtilityState::Initialize() {
    LoaderUnitView& unit = _staff->UnitView();
    unit.SetAgentEnabled(false);
    unit.Idle(unit.Sex(), _staff->Inventories);
    _staff->FireStaffArrivedToUtility();
}

}  // namespace level
