#pragma once

#include <type_traits>

#include "engine/content/FieldReader.h"
#include "level/entity/EntityView.h"

namespace engine {
class ComponentRegistry;
}

namespace level {

// The place views, their walls and floating labels, and the entity module's view.
void RegisterEntityContentTypes(engine::ComponentRegistry& components);

// The fields every view of a kind has, for the readers of the views derived from it: each reads
// its own class's fields, then its base's.
void ReadEntityWithHudView(EntityWithHudView& view, engine::FieldReader& reader);
void ReadPlaceView(PlaceView& view, engine::FieldReader& reader);
void ReadPlaceWithCashPileView(PlaceWithCashPileView& view, engine::FieldReader& reader);
void ReadPlaceWithWallsView(PlaceWithWallsView& view, engine::FieldReader& reader);

// The items, then the fields of the place they stand in.
template <class TItem, class TBase>
void ReadPlaceWithItemsView(PlaceWithItemsView<TItem, TBase>& view, engine::FieldReader& reader) {
    reader.Refs("_items", view._items);
    if constexpr (std::is_base_of_v<PlaceWithWallsView, TBase>) {
        ReadPlaceWithWallsView(view, reader);
    } else {
        ReadPlaceWithCashPileView(view, reader);
    }
}

}  // namespace level
