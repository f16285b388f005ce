/*
 * Teaches the component registry to fill the zone views from content. Each view name is registered
 * with a reader that takes plain values through Read and links to other objects through Ref. The
 * readers call one another along the view hierarchy, so a field is listed once, in the reader of
 * the class that declares it.
 */
#include "level/item/ItemContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hud/FillBarView.h"
#include "level/entity/ConstructionItemView.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemView.h"

namespace level {
namespace {

using engine::FieldReader;

// Each reader reads its own class's fields, then its base's.
void ReadItemView(ItemView& view, FieldReader& reader) {
    // The end of every chain: all six registered views reach this line, so a field added here is
    // read for each of them.
    reader.Read("_type", view._type);
}

void ReadItemFillBarView(ItemFillBarView& view, FieldReader& reader) {
    reader.Ref("_fillBar", view._fillBar);
    ReadItemView(view, reader);
}

void ReadItemReusableView(ItemReusableView& view, FieldReader& reader) {
    reader.Ref("_available", view._available);
    reader.Ref("_used", view._used);
    ReadItemFillBarView(view, reader);
}

// Seven fields are read in all: three here, then _available and _used, then _fillBar, then _type.
void ReadItemAimView(ItemAimView& view, FieldReader& reader) {
    reader.Read("_targetInventory", view._targetInventory);
    reader.Ref("_aimTransform", view._aimTransform);
    reader.Ref("_customerPosition", view._customerPosition);
    ReadItemReusableView(view, reader);
}

}  // namespace

void RegisterItemContentTypes(engine::ComponentRegistry& components) {
    components.Register<ItemView>("ItemView", &ReadItemView);
    components.Register<ItemFillBarView>("ItemFillBarView", &ReadItemFillBarView);
    components.Register<ItemReusableView>("ItemReusableView", &ReadItemReusableView);
    components.Register<ItemAimView>("ItemAimView", &ReadItemAimView);
    // Adds three cabin fields to the seven of an aim view. No other reader builds on this one, so
    // it is written in place.
    components.Register<ItemToiletCabineView>("ItemToiletCabineView",
                                              [](ItemToiletCabineView& view, FieldReader& reader) {
                                                  reader.Read("_unitAngle", view._unitAngle);
                                                  reader.Read("_unitAnimationType", view._unitAnimationType);
                                                  reader.Ref("_door", view._door);
                                                  ReadItemAimView(view, reader);
                                              });
    // Goes straight to ReadItemView, so a utility view reads no fill bar and no available or used
    // objects. That is why it reads _aimTransform itself.
    components.Register<ItemUtilityView>("ItemUtilityView", [](ItemUtilityView& view, FieldReader& reader) {
        reader.Read("_inventory", view._inventory);
        reader.Ref("_aimTransform", view._aimTransform);
        ReadItemView(view, reader);
    });
}

}  // namespace level
