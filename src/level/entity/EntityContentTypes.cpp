/*
 * Connects the component names used in scene content to the functions that fill the fields of each
 * view. The readers mirror the class hierarchy: each reads its own class's fields and then calls
 * its base's reader, so a walled place passes through the cash pile, place and label readers down
 * to _type. A field added to a view class belongs in that class's reader, and the derived views
 * then get it through the chain.
 */
#include "level/entity/EntityContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "level/cash/CashPileView.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/EntityModule.h"
#include "level/entity/PaidRingView.h"
#include "level/item/ItemView.h"

namespace level {
namespace {

using engine::FieldReader;

void ReadEntityView(EntityView& view, FieldReader& reader) {
    reader.Read("_type", view._type);
}

// The order of _meshes carries meaning: MeshesVisibilityLvl shows entry lvl - 1, so the list must
// run from the first level up.
void ReadConstructionItemView(ConstructionItemView& view, FieldReader& reader) {
    reader.Refs("_meshes", view._meshes);
}

}  // namespace

// Both references are needed by the time HudView() or ItemBuyUpdateView() is called, since those
// accessors throw on null.
void ReadEntityWithHudView(EntityWithHudView& view, FieldReader& reader) {
    reader.Ref("_hudView", view._hudView);
    reader.Ref("_itemBuyUpdateView", view._itemBuyUpdateView);
    ReadEntityView(view, reader);
}

void ReadPlaceView(PlaceView& view, FieldReader& reader) {
    reader.Ref("_meshesHolder", view._meshesHolder);
    ReadEntityWithHudView(view, reader);
}

// CashPile() hands out _cashPileView as a pointer that may be null, whereas ItemCashPileView()
// throws if its field is unset.
void ReadPlaceWithCashPileView(PlaceWithCashPileView& view, FieldReader& reader) {
    reader.Ref("_cashPileView", view._cashPileView);
    reader.Ref("_itemCashPileView", view._itemCashPileView);
    ReadPlaceView(view, reader);
}

// Only the two holders come from content; PlaceWithWallsView::Awake later collects the wall pieces
// beneath them.
void ReadPlaceWithWallsView(PlaceWithWallsView& view, FieldReader& reader) {
    reader.Read("_cameraAngleSign", view._cameraAngleSign);
    reader.Ref("_outsideWalls", view._outsideWalls);
    reader.Ref("_wallsHiddenStateHolder", view._wallsHiddenStateHolder);
    reader.Ref("_wallsPurchasedStateHolder", view._wallsPurchasedStateHolder);
    ReadPlaceWithCashPileView(view, reader);
}

void RegisterEntityContentTypes(engine::ComponentRegistry& components) {
    components.Register<EntityView>("EntityView", &ReadEntityView);
    components.Register<PaidRingView>("PaidRingView", [](PaidRingView& view, FieldReader& reader) {
        reader.Ref("_hud", view._hud);
        reader.Ref("_zone", view._zone);
        // PaidRingView lights segments from the front of this list, so its order is the order in
        // which the ring fills.
        reader.Refs("_segments", view._segments);
    });
    components.Register<EntityWithHudView>("EntityWithHudView", &ReadEntityWithHudView);
    components.Register<PlaceView>("PlaceView", &ReadPlaceView);
    components.Register<PlaceWithWallsView>("PlaceWithWallsView", &ReadPlaceWithWallsView);
    components.Register<PlaceWithCashPileView>("PlaceWithCashPileView", &ReadPlaceWithCashPileView);
    // The base named here must match the view's own base: it makes ReadPlaceWithItemsView continue
    // with the walls reader instead of the cash pile one.
    components.Register<PlaceWithItemsReusableView>(
        "PlaceWithItemsReusableView", &ReadPlaceWithItemsView<ItemReusableView, PlaceWithWallsView>);
    components.Register<PlaceWithItemsAimView>("PlaceWithItemsAimView",
                                               &ReadPlaceWithItemsView<ItemAimView, PlaceWithWallsView>);
    components.Register<PlaceWithItemsFillBarView>(
        "PlaceWithItemsFillBarView", &ReadPlaceWithItemsView<ItemFillBarView, PlaceWithWallsView>);
    // No reader is given because the view's lists are not content fields; its Awake gathers them
    // from the scene.
    components.Register<EntityModuleView>("EntityModuleView");

    components.Register<ConstructionItemView>("ConstructionItemView", &ReadConstructionItemView);
    components.Register<ConstructionInsideView>("ConstructionInsideView",
                                                [](ConstructionInsideView& view, FieldReader& reader) {
                                                    reader.Read("_icons", view._icons);
                                                    ReadConstructionItemView(view, reader);
                                                });
    // HotelWallView is not a ConstructionItemView, so there is no base reader to call; its meshes
    // belong to the piece _walls refers to.
    components.Register<HotelWallView>("HotelWallView", [](HotelWallView& view, FieldReader& reader) {
        reader.Read("_hideOnArea", view._hideOnArea);
        reader.Ref("_walls", view._walls);
    });
    // Icons and texts may each be left unset, as EntityHudView checks them for null before use.
    components.Register<EntityHudView>("EntityHudView", [](EntityHudView& view, FieldReader& reader) {
        reader.Ref("_lockedIcon", view._lockedIcon);
        reader.Ref("_purchaseIcon", view._purchaseIcon);
        reader.Ref("_updateIcon", view._updateIcon);
        reader.Ref("_infoText", view._infoText);
        reader.Ref("_priceText", view._priceText);
    });
}

}  // namespace level
