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

class LoaderUnitView;
class LoaderView;

// A loader: bought and upgraded like a cleaner, then sent about by the supply module, which it
// answers with its arrival reports. It serves the empty cabins of every area.
class LoaderController final
    : public StaffControllerOf<StaffController, LoaderView, LoaderUnitView, LoaderModel, LoaderState> {
public:
    LoaderController(LoaderView& view, const std::shared_ptr<core::Context>& context);
    ~LoaderController() override;

    engine::Transform* InventoryHolder() const override;
    config::InventoryType TargetInventory() const override;
    int Area() const override { return -1; }
    void InitializeStaff() override;
    void WalkToItem(const glm::vec3& position) override;
    void WalkHome() override;
    void ArrivedToUtility() override;
    void Idle() override;
    void ReadyToPurchase() override;
    void WalkToUtility(const glm::vec3& position) override;
    void Hidden() override;
};

}  // namespace level
