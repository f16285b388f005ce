/*
 * Registers the toilet components with the engine's registry under the names used in scene
 * content: a ToiletView has its line and config read first and then the fields it shares with
 * other places, while the module's view needs no reader.
 */
#include "level/toilet/ToiletContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "level/entity/EntityContentTypes.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/reception/RouteView.h"
#include "level/toilet/ToiletModule.h"
#include "level/toilet/ToiletView.h"

namespace level {

void RegisterToiletContentTypes(engine::ComponentRegistry& components) {
    components.Register<ToiletView>("ToiletView", [](ToiletView& view, engine::FieldReader& reader) {
        reader.Ref("_line", view._line);
        reader.Asset("_config", view._config);
        ReadPlaceWithItemsView(view, reader);
    });
    components.Register<ToiletModuleView>("ToiletModuleView");
}

}  // namespace level
