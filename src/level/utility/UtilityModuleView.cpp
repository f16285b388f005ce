/*
 * Gathers the supply parts of a hotel from the scene once, on Awake, and the getters then hand out
 * what was found. A pool left unset gets no map entry, so a lookup must allow for a missing kind.
 */
#include "level/utility/UtilityModuleView.h"

#include "engine/scene/GameObject.h"
#include "level/loader/LoaderView.h"
#include "level/utility/UtilityView.h"

namespace level {

void UtilityModuleView::Awake() {
    _utilityView = GetGameObject().GetComponentInChildren<UtilityView>();
    _loaderViews = GetGameObject().GetComponentsInChildren<LoaderView>();
    _inventoryMap.clear();
    if (ToiletPaperPool != nullptr) _inventoryMap[config::InventoryType::ToiletPaper] = ToiletPaperPool;
    if (SadaCanPool != nullptr) _inventoryMap[config::InventoryType::SodaCan] = SadaCanPool;
}

}  // namespace level
