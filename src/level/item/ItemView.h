#pragma once

#include <glm/vec3.hpp>

#include "config/InventoryType.h"
#include "core/BehaviourWithModel.h"
#include "level/item/ItemModel.h"
#include "level/item/ItemType.h"

namespace engine {
class Transform;
}
namespace ui {
class FillBarView;
}

namespace level {

class ConstructionItemView;

// The scene side of an interaction zone: where it is and what kind it is.
class ItemView : public core::BehaviourWithModel<ItemModel> {
public:
    ItemType Type() const { return _type; }
    glm::vec3 Position() const;

    ItemType _type = ItemType::None;
};

// A zone whose remaining work time shows as a bar that turns to face the camera.
class ItemFillBarView : public ItemView {
public:
    ui::FillBarView* FillBar() const { return _fillBar; }

    ui::FillBarView* _fillBar = nullptr;

protected:
    // The bar runs while work is owed: shown when Duration > 0, filled Duration / DurationNominal.
    void OnModelChanged(ItemModel& model) override;
    // Turns the bar smoothly to face the main camera, its forward axis pointing away from it, while
    // it is shown and until it faces it; a bar that shows again faces it at once.
    void Update() override;

private:
    enum class Facing { No, Turning, Yes };
    Facing _facing = Facing::No;
    glm::vec3 _facedCamera{0.0f};  // where the camera and the bar were when it was last turned
    glm::vec3 _facedBar{0.0f};
};

// Furniture that is used and made ready again: one set of looks when ready, one when used.
class ItemReusableView : public ItemFillBarView {
public:
    ConstructionItemView* Available() const { return _available; }
    ConstructionItemView* Used() const { return _used; }

    // Shows variant visualIndex of the ready look (isAvailable) or of the used look, and
    // nothing of the other.
    void SetVisual(bool isAvailable, int visualIndex);

    ConstructionItemView* _available = nullptr;
    ConstructionItemView* _used = nullptr;
};

// Furniture that goods are delivered to and that a guest uses standing at a point. Unset points
// read as the zone's own position.
class ItemAimView : public ItemReusableView {
public:
    config::InventoryType TargetInventory() const { return _targetInventory; }
    glm::vec3 AimPosition() const;
    glm::vec3 CustomerPosition() const;

    config::InventoryType _targetInventory = config::InventoryType::None;
    engine::Transform* _aimTransform = nullptr;      // where delivered goods fly to
    engine::Transform* _customerPosition = nullptr;  // where a guest stands to use it
};

// A shelf of the utility room that gives or takes one kind of goods.
class ItemUtilityView : public ItemView {
public:
    config::InventoryType Inventory() const { return _inventory; }
    glm::vec3 AimPosition() const;

    config::InventoryType _inventory = config::InventoryType::None;
    engine::Transform* _aimTransform = nullptr;
};

}  // namespace level
