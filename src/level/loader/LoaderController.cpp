#include "level/loader/LoaderController.h"

#include "level/entity/EntityHudView.h"
#include "level/item/ItemController.h"
#include "level/loader/LoaderView.h"

namespace level {

LoaderController::LoaderController(LoaderView& view, const std::shared_ptr<core::Context>& context)
    : _view(&view),
      _unitView(&view.UnitView()),
      _initialPosition(view.UnitView().Position()),
      _staff(this, view, context) {}

LoaderController::~LoaderController() = default;

StaffSeat LoaderController::Seat() const {
    return _staff.Seat(_view->HudView(), _unitView->GetTransform(), _unitView->_particles);
}

std::shared_ptr<LoaderState> LoaderController::Current() const {
    return _staff.Current();
}

engine::Transform* LoaderController::InventoryHolder() const {
    return _unitView->InventoryHolder() != nullptr ? _unitView->InventoryHolder()
                                                   : &_unitView->GetTransform();
}

config::InventoryType LoaderController::TargetInventory() const {
    return _view->TargetInventory();
}

void LoaderController::SwitchToState(std::shared_ptr<LoaderState> state) {
    _staff.SwitchToState(std::move(state));
}

void LoaderController::InitializeStaff() {
    SwitchToState(std::make_shared<LoaderInitializeState>());
}

void LoaderController::Dispose() {
    _staff.Dispose();
}

void LoaderController::WalkToItem(const glm::vec3& position) {
    SwitchToState(std::make_shared<LoaderWalkToItemState>(position));
}

void LoaderController::WalkHome() {
    SwitchToState(std::make_shared<LoaderWalkHomeState>(_initialPosition));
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
