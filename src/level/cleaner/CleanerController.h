#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "level/cleaner/CleanerModel.h"
#include "level/cleaner/CleanerStates.h"
#include "level/entity/EntityController.h"
#include "level/entity/StaffMember.h"

namespace core {
class Context;
}

namespace level {

class AreaController;
class CleanerUnitView;
class CleanerView;
class ItemController;

// A cleaner of one area: bought and upgraded like a place, then it walks from its home spot to
// the used rooms' cleaning zones of its area, cleans them and walks home. It claims a zone by
// taking it out of the registry, so the player and other cleaners leave it alone.
class CleanerController final : public EntityController {
public:
    CleanerController(CleanerView& view, const std::shared_ptr<core::Context>& context);
    ~CleanerController() override;
    CleanerController(const CleanerController&) = delete;
    CleanerController& operator=(const CleanerController&) = delete;

    CleanerView& View() const { return *_view; }
    CleanerUnitView& UnitView() const { return *_unitView; }
    const std::shared_ptr<CleanerModel>& Model() const { return _staff.Model(); }
    const std::shared_ptr<ItemController>& ItemBuyUpdate() const { return _staff.ItemBuyUpdate(); }
    const glm::vec3& InitialPosition() const { return _initialPosition; }
    engine::Transform& Transform() const override;
    // The area of the cleaner's record, looked up once; none when no area has its number (logged).
    const std::shared_ptr<AreaController>& Area() const { return _staff.Area(); }
    // The zone the cleaner has claimed and walks to or cleans; none otherwise.
    ItemController* ClaimedItem() const;

    StaffSeat Seat() const;
    std::shared_ptr<CleanerState> Current() const;
    void SwitchToState(std::shared_ptr<CleanerState> state);
    // Leaves the current state (its exit runs).
    void Dispose();

private:
    CleanerView* _view;
    CleanerUnitView* _unitView;
    glm::vec3 _initialPosition;
    StaffMember<CleanerModel, CleanerState> _staff;
};

}  // namespace level
