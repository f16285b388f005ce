/*
 * Registers the elevator's view with the component registry. The reader fills its config, hotels
 * panel zone and two doors, then leaves the fields shared by places with walls to
 * ReadPlaceWithWallsView.
 */
#include "level/elevator/ElevatorContentTypes.h"

#include "config/ElevatorConfig.h"
#include "engine/content/ComponentRegistry.h"
#include "level/elevator/ElevatorView.h"
#include "level/entity/EntityContentTypes.h"
#include "level/item/ItemView.h"

namespace level {

void RegisterElevatorContentTypes(engine::ComponentRegistry& components) {
    components.Register<ElevatorView>("ElevatorView", [](ElevatorView& view, engine::FieldReader& reader) {
        reader.Asset("_config", view._config);
        reader.Ref("_showHudItemView", view._showHudItemView);
        reader.Ref("_leftDoor", view._leftDoor);
        reader.Ref("_rightDoor", view._rightDoor);
        ReadPlaceWithWallsView(view, reader);
    });
}

}  // namespace level
