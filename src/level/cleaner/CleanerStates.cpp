/*
 * Runs the cleaner's work loop: idle, walk to a zone, clean it, walk home. Both idling and walking
 * home look for work on entry and again on ITEM_ADDED. The claimed zone is handed from the walking
 * state to the cleaning state.
 */
#include "level/cleaner/CleanerStates.h"

#include "level/cleaner/CleanerController.h"
#include "level/cleaner/CleanerView.h"
#include "level/entity/StaffStatesImpl.h"

LEVEL_STAFF_STATES(level::CleanerStaff);

namespace level {

// The zone leaves the registry before the switch, so no later search can find it.
bool CleanerState::FindUsedItem() {
    std::shared_ptr<ItemController> item =
        _gameManager->FindUsedItem(_staff->Model()->Area, _staff->View().TargetItem());
    if (item == nullptr) return false;
    _gameManager->RemoveItem(item);
    _staff->SwitchToState(std::make_shared<CleanerWalkToItemState>(std::move(item)));
    return true;
}

void CleanerIdleState::Initialize() {
    StaffIdleState::Initialize();
    _subscriptions.Add(_gameManager->ITEM_ADDED, this, &CleanerIdleState::OnItemAdded);
    FindUsedItem();
}

// The announced zone is ignored and the registry searched afresh, because it may be of another
// kind or area.
void CleanerIdleState::OnItemAdded(ItemController*) {
    FindUsedItem();
}

// The base is built first, so the position is read before item is moved from.
CleanerWalkToItemState::CleanerWalkToItemState(std::shared_ptr<ItemController> item)
    : StaffWalkState(item->Transform().Position()), _item(std::move(item)) {}

void CleanerWalkToItemState::OnReachDistance() {
    _staff->SwitchToState(std::make_shared<CleanerCleaningState>(_item));
}

void CleanerWalkHomeState::Initialize() {
    StaffWalkState::Initialize();
    _subscriptions.Add(_gameManager->ITEM_ADDED, this, &CleanerWalkHomeState::OnItemAdded);
    FindUsedItem();
}

void CleanerWalkHomeState::OnItemAdded(ItemController*) {
    FindUsedItem();
}

void CleanerWalkHomeState::OnReachDistance() {
    _staff->SwitchToState(std::make_shared<CleanerIdleState>());
}

void CleanerCleaningState::Initialize() {
    StaffUpdateState::Initialize();
    CleanerUnitView& unit = _staff->UnitView();
    unit.SetAgentEnabled(false);
    unit.Clean();
    _subscriptions.Add(_timer->TICK(), this, &CleanerCleaningState::OnTick);
}

// Work owed falls by frame time: 0.5 s at 0.1 s a tick takes about five ticks.
void CleanerCleaningState::OnTick() {
    ItemModel& work = *_item->Model();
    work.Duration -= _timer->DeltaTime();
    work.SetChanged();
    if (work.Duration > 0.0f) return;
    // The switch drops this state, so self keeps it alive until the tick returns.
    const auto self = shared_from_this();
    _item->FireItemFinished();
    _staff->SwitchToState(std::make_shared<CleanerWalkHomeState>(_staff->InitialPosition()));
}

}  // namespace level
