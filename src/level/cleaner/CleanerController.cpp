#include "level/cleaner/CleanerController.h"

#include "level/cleaner/CleanerView.h"
#include "level/entity/EntityHudView.h"
#include "level/item/ItemController.h"

namespace level {

CleanerController::CleanerController(CleanerView& view, const std::shared_ptr<core::Context>& context)
    : _view(&view),
      _unitView(&view.UnitView()),
      _initialPosition(view.UnitView().Position()),
      _staff(this, view, context) {
    SwitchToState(std::make_shared<CleanerInitializeState>());
}

CleanerController::~CleanerController() = default;

engine::Transform& CleanerController::Transform() const {
    return _view->GetTransform();
}

ItemController* CleanerController::ClaimedItem() const {
    const std::shared_ptr<CleanerState> state = Current();
    if (const auto* walk = dynamic_cast<const CleanerWalkToItemState*>(state.get()))
        return walk->Item().get();
    if (const auto* clean = dynamic_cast<const CleanerCleaningState*>(state.get()))
        return clean->Item().get();
    return nullptr;
}

StaffSeat CleanerController::Seat() const {
    return _staff.Seat(_view->HudView(), _unitView->GetTransform(), _unitView->_particles);
}

std::shared_ptr<CleanerState> CleanerController::Current() const {
    return _staff.Current();
}

void CleanerController::SwitchToState(std::shared_ptr<CleanerState> state) {
    _staff.SwitchToState(std::move(state));
}

void CleanerController::Dispose() {
    _staff.Dispose();
}

}  // namespace level
