#pragma once

#include <map>

#include "config/InventoryType.h"
#include "core/BehaviourComponent.h"

namespace ui {
class ComponentPoolFactory;
}

namespace level {

class UtilityView;

// The supply of a hotel scene: the pools of goods and the utility room among its descendants.
class UtilityModuleView : public core::BehaviourComponent {
public:
    UtilityView* GetUtilityView() const { return _utilityView; }
    // The pool of each kind of goods that has one.
    const std::map<config::InventoryType, ui::ComponentPoolFactory*>& InventoryMap() const {
        return _inventoryMap;
    }

    ui::ComponentPoolFactory* ToiletPaperPool = nullptr;
    ui::ComponentPoolFactory* SadaCanPool = nullptr;

protected:
    void Awake() override;

private:
    UtilityView* _utilityView = nullptr;
    std::map<config::InventoryType, ui::ComponentPoolFactory*> _inventoryMap;
};

}  // namespace level
