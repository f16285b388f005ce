#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "level/entity/StaffMember.h"
#include "level/loader/LoaderModel.h"
#include "level/loader/LoaderStates.h"
#include "level/player/StaffController.h"

namespace core {
class Context;
}

namespace level {

class AreaController;
class ItemController;
class LoaderUnitView;
class LoaderView;

// A loader: bought and upgraded like a cleaner, then sent about by the supply module, which it
// answers with its arrival reports. It serves the empty cabins of every area.
class LoaderController final : public StaffController {
public:
    LoaderController(LoaderView& view, const std::shared_ptr<core::Context>& context);
    ~LoaderController() override;
    LoaderController(const LoaderController&) = delete;
    LoaderController& operator=(const LoaderController&) = delete;

    LoaderView& View() const { return *_view; }
    LoaderUnitView& UnitView() const { return *_unitView; }
    const std::shared_ptr<LoaderModel>& Model() const { return _staff.Model(); }
    const std::shared_ptr<ItemController>& ItemBuyUpdate() const { return _staff.ItemBuyUpdate(); }
    const glm::vec3& InitialPosition() const { return _initialPosition; }
    // The area of the loader's record, looked up once; none when no area has its number (logged).
    const std::shared_ptr<AreaController>& PurchaseArea() const { return _staff.Area(); }
    StaffSeat Seat() const;
    std::shared_ptr<LoaderState> Current() const;

    engine::Transform* InventoryHolder() const override;
    config::InventoryType TargetInventory() const override;
    int Area() const override { return -1; }
    void InitializeStaff() override;
    void Dispose() override;
    void WalkToItem(const glm::vec3& position) override;
    void WalkHome() override;
    void ArrivedToUtility() override;
    void Idle() override;
    void ReadyToPurchase() override;
    void WalkToUtility(const glm::vec3& position) override;
    void Hidden() override;

    void SwitchToState(std::shared_ptr<LoaderState> state);

private:
    LoaderView* _view;
    LoaderUnitView* _unitView;
    glm::vec3 _initialPosition;
    StaffMember<LoaderModel, LoaderState> _staff;
};

}  // namespace level
