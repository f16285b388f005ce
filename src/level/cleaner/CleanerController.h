#pragma once

#include <memory>

#include "level/cleaner/CleanerModel.h"
#include "level/cleaner/CleanerStates.h"
#include "level/entity/EntityController.h"
#include "level/entity/StaffMember.h"

namespace core {
class Context;
}

namespace level {

class CleanerUnitView;
class CleanerView;
class ItemController;

// A cleaner of one area: bought and upgraded like a place, then it walks from its home spot to
// the used rooms' cleaning zones of its area, cleans them and walks home. It claims a zone by
// taking it out of the registry, so the player and other cleaners leave it alone.
class CleanerController final
    : public StaffControllerOf<EntityController, CleanerView, CleanerUnitView, CleanerModel, CleanerState> {
public:
    CleanerController(CleanerView& view, const std::shared_ptr<core::Context>& context);
    ~CleanerController() override;

    engine::Transform& Transform() const override;
    // The area of the cleaner's record; see PurchaseArea.
    const std::shared_ptr<AreaController>& Area() const { return PurchaseArea(); }
    // The zone the cleaner has claimed and walks to or cleans; none otherwise.
    ItemController* ClaimedItem() const;
};

}  // namespace level
