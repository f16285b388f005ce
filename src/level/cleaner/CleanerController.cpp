/*
 * Starts a cleaner in its initialize state and answers questions about it from outside. Beyond
 * that its behaviour lives in the states.
 */
#include "level/cleaner/CleanerController.h"

#include "level/cleaner/CleanerView.h"
#include "level/entity/EntityHudView.h"
#include "level/item/ItemController.h"

namespace level {

CleanerController::CleanerController(CleanerView& view, const std::shared_ptr<core::Context>& context)
    : StaffControllerOf(this, view, context) {
    SwitchToState(std::make_shared<CleanerInitializeState>());
}

CleanerController::~CleanerController() = default;

engine::Transform& CleanerController::Transform() const {
    return View().GetTransform();
}

// No claim is stored here: the current state holds the zone, so the answer turns null as soon as
// the cleaner is neither walking to one nor cleaning.
ItemController* CleanerController::ClaimedItem() const {
    const std::shared_ptr<CleanerState> state = Current();
    if (const auto* walk = dynamic_cast<const CleanerWalkToItemState*>(state.get()))
        return walk->Item().get();
    if (const auto* clean = dynamic_cast<const CleanerCleaningState*>(state.get()))
        return clean->Item().get();
    return nullptr;
}

}  // namespace level
