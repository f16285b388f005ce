/*
 * Tells the component registry how to fill a RoomView from content: the callback reads the room's
 * own fields, then ReadPlaceWithItemsView handles the part shared with other places.
 */
#include "level/room/RoomContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/EntityContentTypes.h"
#include "level/item/ItemView.h"
#include "level/room/RoomView.h"

namespace level {

void RegisterRoomContentTypes(engine::ComponentRegistry& components) {
    // The quoted names are lookup keys, so they have to match the content even if a member is
    // renamed.
    components.Register<RoomView>("RoomView", [](RoomView& view, engine::FieldReader& reader) {
        reader.Ref("_insideWalls", view._insideWalls);
        reader.RequireAsset("_config", view._config);
        reader.Ref("_lightDark", view._lightDark);
        reader.Ref("_customerPosition", view._customerPosition);
        reader.Ref("_sleepPosition", view._sleepPosition);
        ReadPlaceWithItemsView(view, reader);
    });
}

}  // namespace level
