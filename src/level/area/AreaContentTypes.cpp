/*
 * Registers AreaView so that scenes can name it; its reader fills the three holders and the
 * config, then leaves the fields shared with other views to ReadEntityWithHudView.
 */
#include "level/area/AreaContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "level/area/AreaView.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/EntityContentTypes.h"
#include "level/item/ItemView.h"

namespace level {

void RegisterAreaContentTypes(engine::ComponentRegistry& components) {
    components.Register<AreaView>("AreaView", [](AreaView& view, engine::FieldReader& reader) {
        reader.Ref("_floorsHolder", view._floorsHolder);
        reader.Ref("_hidingWallsHolder", view._hidingWallsHolder);
        reader.Ref("_permanentWallsHolder", view._permanentWallsHolder);
        // AreaController's constructor throws when this is left unset.
        reader.Asset("_config", view._config);
        ReadEntityWithHudView(view, reader);
    });
}

}  // namespace level
