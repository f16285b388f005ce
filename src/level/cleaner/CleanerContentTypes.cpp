/*
 * Registers the cleaner's two view types with the component registry through the shared staff
 * registration, adding a reader for _targetItem, the zone kind a cleaner works.
 */
#include "level/cleaner/CleanerContentTypes.h"

#include "level/cleaner/CleanerView.h"
#include "level/entity/StaffContentTypes.h"
#include "level/unit/UnitContentTypes.h"

namespace level {

void RegisterCleanerContentTypes(engine::ComponentRegistry& components) {
    RegisterStaffContentTypes<CleanerView, CleanerUnitView>(
        components, "CleanerView", "CleanerUnitView", ReadUnitView,
        [](CleanerView& view, engine::FieldReader& reader) { reader.Read("_targetItem", view._targetItem); });
}

}  // namespace level
