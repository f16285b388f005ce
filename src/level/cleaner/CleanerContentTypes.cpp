#include "level/cleaner/CleanerContentTypes.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/render/ParticleBurst.h"
#include "level/cleaner/CleanerView.h"
#include "level/entity/EntityContentTypes.h"
#include "level/entity/EntityHudView.h"
#include "level/item/ItemView.h"
#include "level/unit/UnitContentTypes.h"

namespace level {

void RegisterCleanerContentTypes(engine::ComponentRegistry& components) {
    components.Register<CleanerUnitView>("CleanerUnitView",
                                         [](CleanerUnitView& view, engine::FieldReader& reader) {
                                             reader.Ref("_particles", view._particles);
                                             ReadUnitView(view, reader);
                                         });
    components.Register<CleanerView>("CleanerView", [](CleanerView& view, engine::FieldReader& reader) {
        reader.Read("_targetItem", view._targetItem);
        reader.Asset("_config", view._config);
        reader.Ref("_unitView", view._unitView);
        ReadEntityWithHudView(view, reader);
    });
}

}  // namespace level
