/*
 * Turns the orders given to a loader into state switches: each order builds a fresh state object,
 * so nothing is carried over from an earlier walk. Positions travel inside the walking states, and
 * the states call back into this controller when they arrive.
 */
#include "level/loader/LoaderController.h"

#include "level/entity/EntityHudView.h"
#include "level/item/ItemController.h"
#include "level/loader/LoaderView.h"

namespace level {

LoaderController::LoaderController(LoaderView& view, const std::shared_ptr<core::Context>& context)
    : StaffControllerOf(this, view, context) {}

LoaderController::~LoaderController() = default;

// Falls back to the figure's own transform when no holder is set, so callers get a non-null place
// for the goods.
engine::Transform* LoaderController::InventoryHolder() const {
    return UnitView().InventoryHolder() != nullptr ? UnitView().InventoryHolder()
                                                   : &UnitView().GetTransform();
}

config::InventoryType LoaderController::TargetInventory() const {
    return View().TargetInventory();
}

void LoaderController::InitializeStaff() {
    SwitchToState(std::make_shared<LoaderInitializeState>());
}

void LoaderController::WalkToItem(const glm::vec3& position) {
    SwitchToState(std::make_shared<LoaderWalkToItemState>(position));
}

// Takes no position from the caller: home is the loader's InitialPosition().
void LoaderController::WalkHome() {
    SwitchToState(std::make_shared<LoaderWalkHomeState>(InitialPosition()));
}

void LoaderController::ArrivedToUtility() {
    SwitchToState(std::make_shared<LoaderArrivedToUtilityState>());
}

void LoaderController::Idle() {
    SwitchToState(std::make_shared<LoaderIdleState>());
}

void LoaderController::ReadyToPurchase() {
    SwitchToState(std::make_shared<LoaderReadyToPurchaseState>());
}

void LoaderController::WalkToUtility(const glm::vec3& position) {
    SwitchToState(std::make_shared<LoaderWalkToUtilityState>(position));
}

void LoaderController::Hidden() {
    SwitchToState(std::make_shared<LoaderHiddenState>());
}

}  // namespace level
