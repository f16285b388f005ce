/*
 * Registers the player's figure and the start marker, so that content can create them by name. The
 * figure reads two references of its own, then the fields shared with staff figures.
 */
#include "level/player/PlayerContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/Figure.h"
#include "engine/scene/Transform.h"
#include "level/player/PlayerStartView.h"
#include "level/player/PlayerView.h"
#include "level/unit/UnitContentTypes.h"

namespace level {

void RegisterPlayerContentTypes(engine::ComponentRegistry& components) {
    components.Register<PlayerView>("PlayerView", [](PlayerView& view, engine::FieldReader& reader) {
        reader.Ref("_aimTransform", view._aimTransform);
        reader.Ref("_body", view._body);
        ReadUnitStaffView(view, reader);
    });
    // The marker has no fields to read, hence the empty reader.
    components.Register<PlayerStartView>("PlayerStartView", [](PlayerStartView&, engine::FieldReader&) {});
}

}  // namespace level
