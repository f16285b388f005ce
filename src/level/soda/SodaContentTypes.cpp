/*
 * Tells the component registry how to build soda machine views and their module from content.
 */
#include "level/soda/SodaContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "level/entity/EntityContentTypes.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/soda/SodaModule.h"
#include "level/soda/SodaView.h"

namespace level {

void RegisterSodaContentTypes(engine::ComponentRegistry& components) {
    components.Register<SodaView>("SodaView", [](SodaView& view, engine::FieldReader& reader) {
        reader.Asset("_config", view._config);
        // Required, because SodaController uses the slot without a check; the drink below may be
        // absent and is tested for null at each use.
        reader.RequireRef("_slot", view._slot);
        reader.Ref("_drink", view._drink);
        ReadPlaceWithWallsView(view, reader);
    });
    components.Register<SodaModuleView>("SodaModuleView");
}

}  // namespace level
