/*
 * Registers the loader's view and figure through the registration shared by staff, adding a reader
 * for the one field named here, the kind of goods the loader carries.
 */
#include "level/loader/LoaderContentTypes.h"

#include "level/entity/StaffContentTypes.h"
#include "level/loader/LoaderView.h"
#include "level/unit/UnitContentTypes.h"

namespace level {

void RegisterLoaderContentTypes(engine::ComponentRegistry& components) {
    RegisterStaffContentTypes<LoaderView, LoaderUnitView>(
        components, "LoaderView", "LoaderUnitView", ReadUnitStaffView,
        [](LoaderView& view, engine::FieldReader& reader) {
            reader.Read("_targetInventory", view._targetInventory);
        });
}

}  // namespace level
