#include "level/loader/LoaderContentTypes.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/render/ParticleBurst.h"
#include "level/entity/EntityContentTypes.h"
#include "level/entity/EntityHudView.h"
#include "level/item/ItemView.h"
#include "level/loader/LoaderView.h"
#include "level/unit/UnitContentTypes.h"

namespace level {

void RegisterLoaderContentTypes(engine::ComponentRegistry& components) {
    components.Register<LoaderUnitView>("LoaderUnitView",
                                        [](LoaderUnitView& view, engine::FieldReader& reader) {
                                            reader.Ref("_particles", view._particles);
                                            ReadUnitStaffView(view, reader);
                                        });
    components.Register<LoaderView>("LoaderView", [](LoaderView& view, engine::FieldReader& reader) {
        reader.Read("_targetInventory", view._targetInventory);
        reader.Asset("_config", view._config);
        reader.Ref("_unitView", view._unitView);
        ReadEntityWithHudView(view, reader);
    });
}

}  // namespace level
