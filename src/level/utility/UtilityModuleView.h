#pragma once

#include <map>
#include <vector>

#include "config/InventoryType.h"
#include "core/BehaviourComponent.h"

namespace ui {
class ComponentPoolFactory;
}

namespace level {

class LoaderView;
class UtilityView;

// The supply of a hotel scene: the pools of goods, the utility room and the loaders (active ones,
// in scene order) among its descendants.
class UtilityModuleView : public core::BehaviourComponent {
public:
    UtilityView* GetUtilityView() const { return _utilityView; }
    const std::vector<LoaderView*>& LoaderViews() const { return _loaderViews; }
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
    std::vector<LoaderView*> _loaderViews;
    std::map<config::InventoryType, ui::ComponentPoolFactory*> _inventoryMap;
};

}  // namespace level
