#include "engine/anim/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/nav/NavigationAgent.h"
#include "level/LevelContentTypes.h"
#include "level/cash/CashPileView.h"
#include "level/entity/EntityHudView.h"
#include "level/item/ItemView.h"
#include "level/reception/ReceptionModuleView.h"
#include "level/reception/ReceptionView.h"
#include "level/reception/RouteView.h"
#include "level/unit/UnitView.h"
#include "ui/ComponentPoolFactory.h"

namespace level {
namespace {

using engine::FieldReader;

// The reception's own fields, then those every place view has.
void ReadReceptionView(ReceptionView& view, FieldReader& reader) {
    reader.RequireRef("_line", view._line);
    reader.RequireAsset("_config", view._config);
    reader.Refs("_items", view._items);
    reader.Ref("_cashPileView", view._cashPileView);
    reader.Ref("_itemCashPileView", view._itemCashPileView);
    ReadPlaceView(view, reader);
}

}  // namespace

void ReadUnitView(UnitView& view, FieldReader& reader) {
    reader.Ref("_localTransform", view._localTransform);
    reader.Ref("_animator", view._animator);
    reader.Ref("_navigationAgent", view._navigationAgent);
    reader.Read("_sex", view._sex);
}

void ReadUnitStaffView(UnitStaffView& view, FieldReader& reader) {
    reader.Ref("_inventoryHolder", view._inventoryHolder);
    ReadUnitView(view, reader);
}

void RegisterReceptionContentTypes(engine::ComponentRegistry& components) {
    components.Register<ui::ComponentPoolFactory>("ComponentPoolFactory",
                                                  [](ui::ComponentPoolFactory& pool, FieldReader& reader) {
                                                      reader.Read("_template", pool._template);
                                                      reader.Read("_count", pool._count);
                                                      reader.Ref("_content", pool._content);
                                                      reader.Ref("_poolStorage", pool._poolStorage);
                                                  });
    components.Register<ReceptionView>("ReceptionView", &ReadReceptionView);
    components.Register<RouteView>("RouteView", [](RouteView& route, FieldReader& reader) {
        reader.Read("_sphereSize", route._sphereSize);
        reader.Read("_rayColor", route._rayColor);
    });
    components.Register<ReceptionModuleView>("ReceptionModuleView",
                                             [](ReceptionModuleView& view, FieldReader& reader) {
                                                 reader.RequireRef("ReceptionView", view.ReceptionView);
                                                 reader.Refs("Customers", view.Customers);
                                                 reader.Ref("Receptionist", view.Receptionist);
                                             });
    components.Register<UnitView>("UnitView", &ReadUnitView);
    components.Register<UnitStaffView>("UnitStaffView", &ReadUnitStaffView);
    components.Register<RandomCharacters>("RandomCharacters",
                                          [](RandomCharacters& characters, FieldReader& reader) {
                                              reader.Refs("CharacterList", characters.CharacterList);
                                              reader.Ref("unitView", characters.unitView);
                                              reader.Ref("animator", characters.animator);
                                          });
}

}  // namespace level
