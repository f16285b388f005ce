/*
 * Registers the components of the utility room and its supply pools, with readers that fill them
 * from content. The quoted keys are the names used in the content, so renaming a member must leave
 * its key as it is.
 */
#include "level/utility/UtilityContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hud/ComponentPoolFactory.h"
#include "level/entity/ConstructionItemView.h"
#include "level/inventory/InventoryView.h"
#include "level/item/ItemView.h"
#include "level/utility/UtilityModuleView.h"
#include "level/utility/UtilityView.h"

namespace level {

void RegisterUtilityContentTypes(engine::ComponentRegistry& components) {
    // Registered without a reader, so no fields are given for it here.
    components.Register<InventoryView>("InventoryView");
    components.Register<UtilityView>("UtilityView", [](UtilityView& view, engine::FieldReader& reader) {
        reader.Read("_type", view._type);
        reader.Read("_sign", view._sign);
        // UtilityController later maps these shelves by their kind of goods; it skips null entries
        // and rejects a second shelf of one kind.
        reader.Refs("_items", view._items);
        reader.Asset("_config", view._config);
        reader.Ref("_meshesHolder", view._meshesHolder);
        reader.Ref("_outsideWalls", view._outsideWalls);
        reader.Ref("_wallsHiddenStateHolder", view._wallsHiddenStateHolder);
    });
    components.Register<UtilityModuleView>("UtilityModuleView",
                                           [](UtilityModuleView& view, engine::FieldReader& reader) {
                                               reader.Ref("ToiletPaperPool", view.ToiletPaperPool);
                                               reader.Ref("SadaCanPool", view.SadaCanPool);
                                           });
}

}  // namespace level
