/*
 * Tells the component registry how to fill the figure components from content. Each type is
 * registered under a content name with a reader that copies named fields into the component's
 * members. The staff reader builds on the common one, so a field added there reaches staff figures
 * too.
 */
#include "level/unit/UnitContentTypes.h"

#include "engine/anim/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/unit/UnitView.h"

namespace level {

using engine::FieldReader;

void ReadUnitView(UnitView& view, FieldReader& reader) {
    reader.Ref("_localTransform", view._localTransform);
    reader.Ref("_animator", view._animator);
    reader.Ref("_navigationAgent", view._navigationAgent);
    reader.Read("_sex", view._sex);
}

// UnitStaffView derives from UnitView, so the same view goes on to ReadUnitView. Without that call
// a staff figure would keep the null animator and agent of a new view.
void ReadUnitStaffView(UnitStaffView& view, FieldReader& reader) {
    reader.Ref("_inventoryHolder", view._inventoryHolder);
    ReadUnitView(view, reader);
}

void RegisterUnitContentTypes(engine::ComponentRegistry& components) {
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
