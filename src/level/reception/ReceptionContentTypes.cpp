/*
 * Teaches the component registry to fill the reception's views from content, binding each type
 * name to a reader that copies named fields into the view's members. The quoted names are the keys
 * used in content, so renaming a member is harmless to content but changing a string is not.
 */
#include "level/reception/ReceptionContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "hud/ComponentPoolFactory.h"
#include "level/cash/CashPileView.h"
#include "level/entity/EntityContentTypes.h"
#include "level/item/ItemView.h"
#include "level/reception/ReceptionModuleView.h"
#include "level/reception/ReceptionView.h"
#include "level/reception/RouteView.h"
#include "level/unit/UnitView.h"

namespace level {
namespace {

using engine::FieldReader;

// The reception's own fields, then those of a place with items.
void ReadReceptionView(ReceptionView& view, FieldReader& reader) {
    // ReceptionController asks the view for its line and configuration while it is being built, so
    // both are read as required.
    reader.RequireRef("_line", view._line);
    reader.RequireAsset("_config", view._config);
    ReadPlaceWithItemsView(view, reader);
}

}  // namespace

void RegisterReceptionContentTypes(engine::ComponentRegistry& components) {
    components.Register<ReceptionView>("ReceptionView", &ReadReceptionView);
    components.Register<RouteView>("RouteView", [](RouteView& route, FieldReader& reader) {
        reader.Read("_sphereSize", route._sphereSize);
        reader.Read("_rayColor", route._rayColor);
    });
    components.Register<ReceptionModuleView>("ReceptionModuleView",
                                             [](ReceptionModuleView& view, FieldReader& reader) {
                                                 // Only the reception is read as required here; the
                                                 // customers and the receptionist go through the
                                                 // plain calls.
                                                 reader.RequireRef("ReceptionView", view.ReceptionView);
                                                 reader.Refs("Customers", view.Customers);
                                                 reader.Ref("Receptionist", view.Receptionist);
                                             });
}

}  // namespace level
