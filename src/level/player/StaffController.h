#pragma once

#include <glm/vec3.hpp>

#include "config/InventoryType.h"
#include "engine/Event.h"
#include "level/entity/EntityController.h"

namespace engine {
class Transform;
}

namespace level {

// Every character that can carry goods for the supply of the hotel: the player and the loaders.
// The supply module sends it about and counts what it carries.
class StaffController : public EntityUpdatableController {
public:
    engine::Event<StaffController*> ON_PURCHASED;
    engine::Event<StaffController*> ON_ARRIVED_HOME;
    engine::Event<StaffController*> ON_ARRIVED_TO_ITEM;
    engine::Event<StaffController*> ON_ARRIVED_TO_UTILITY;

    int Inventories = 0;  // goods carried, kept by the supply module

    virtual engine::Transform* InventoryHolder() const = 0;
    virtual config::InventoryType TargetInventory() const = 0;
    virtual int Area() const = 0;  // area it serves; -1: any
    virtual void InitializeStaff() = 0;
    virtual void Dispose() = 0;
    virtual void WalkToItem(const glm::vec3& position) = 0;
    virtual void WalkHome() = 0;
    virtual void ArrivedToUtility() = 0;
    virtual void Idle() = 0;
    virtual void ReadyToPurchase() = 0;
    virtual void WalkToUtility(const glm::vec3& position) = 0;
    virtual void Hidden() = 0;

    void FireStaffPurchased() { RaiseIfHeard(ON_PURCHASED); }
    void FireStaffArrivedToUtility() { RaiseIfHeard(ON_ARRIVED_TO_UTILITY); }
    void FireArrivedToItem() { RaiseIfHeard(ON_ARRIVED_TO_ITEM); }
    void FireArrivedHome() { RaiseIfHeard(ON_ARRIVED_HOME); }

private:
    void RaiseIfHeard(const engine::Event<StaffController*>& event) {
        if (!event.Empty()) event.Raise(this);
    }
};

}  // namespace level
