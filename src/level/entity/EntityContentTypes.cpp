#include "config/AreaConfig.h"
#include "config/ElevatorConfig.h"
#include "config/RoomConfig.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelContentTypes.h"
#include "level/area/AreaView.h"
#include "level/cash/CashPileView.h"
#include "level/elevator/ElevatorView.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/EntityModule.h"
#include "level/entity/EntityView.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemView.h"
#include "level/room/RoomView.h"
#include "ui/FillBarView.h"

namespace level {
namespace {

using engine::FieldReader;

// Each reader reads its own class's fields, then its base's.
void ReadEntityView(EntityView& view, FieldReader& reader) {
    reader.Read("_type", view._type);
}

void ReadEntityWithHudView(EntityWithHudView& view, FieldReader& reader) {
    reader.Ref("_hudView", view._hudView);
    ReadEntityView(view, reader);
}

void ReadPlaceWithWallsView(PlaceWithWallsView& view, FieldReader& reader) {
    reader.Read("_cameraAngleSign", view._cameraAngleSign);
    reader.Ref("_outsideWalls", view._outsideWalls);
    reader.Ref("_wallsHiddenStateHolder", view._wallsHiddenStateHolder);
    reader.Ref("_wallsPurchasedStateHolder", view._wallsPurchasedStateHolder);
    ReadPlaceView(view, reader);
}

void ReadConstructionItemView(ConstructionItemView& view, FieldReader& reader) {
    reader.Refs("_meshes", view._meshes);
}

void ReadItemView(ItemView& view, FieldReader& reader) {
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

void ReadItemAimView(ItemAimView& view, FieldReader& reader) {
    reader.Read("_targetInventory", view._targetInventory);
    reader.Ref("_aimTransform", view._aimTransform);
    reader.Ref("_customerPosition", view._customerPosition);
    ReadItemReusableView(view, reader);
}

}  // namespace

void ReadPlaceView(PlaceView& view, FieldReader& reader) {
    reader.Ref("_itemBuyUpdateView", view._itemBuyUpdateView);
    reader.Ref("_meshesHolder", view._meshesHolder);
    ReadEntityWithHudView(view, reader);
}

void ReadPlaceWithCashPileView(PlaceWithCashPileView& view, FieldReader& reader) {
    reader.Ref("_cashPileView", view._cashPileView);
    reader.Ref("_itemCashPileView", view._itemCashPileView);
    ReadPlaceWithWallsView(view, reader);
}

void RegisterEntityContentTypes(engine::ComponentRegistry& components) {
    components.Register<EntityView>("EntityView", &ReadEntityView);
    components.Register<EntityWithHudView>("EntityWithHudView", &ReadEntityWithHudView);
    components.Register<PlaceView>("PlaceView", &ReadPlaceView);
    components.Register<PlaceWithWallsView>("PlaceWithWallsView", &ReadPlaceWithWallsView);
    components.Register<PlaceWithCashPileView>("PlaceWithCashPileView", &ReadPlaceWithCashPileView);
    components.Register<PlaceWithItemsReusableView>(
        "PlaceWithItemsReusableView", [](PlaceWithItemsReusableView& view, FieldReader& reader) {
            reader.Refs("_items", view._items);
            ReadPlaceWithCashPileView(view, reader);
        });
    components.Register<PlaceWithItemsAimView>("PlaceWithItemsAimView",
                                               [](PlaceWithItemsAimView& view, FieldReader& reader) {
                                                   reader.Refs("_items", view._items);
                                                   ReadPlaceWithCashPileView(view, reader);
                                               });
    components.Register<PlaceWithItemsFillBarView>("PlaceWithItemsFillBarView",
                                                   [](PlaceWithItemsFillBarView& view, FieldReader& reader) {
                                                       reader.Refs("_items", view._items);
                                                       ReadPlaceWithCashPileView(view, reader);
                                                   });
    components.Register<RoomView>("RoomView", [](RoomView& view, FieldReader& reader) {
        reader.Ref("_insideWalls", view._insideWalls);
        reader.Asset("_config", view._config);
        reader.Ref("_lightDark", view._lightDark);
        reader.Ref("_customerPosition", view._customerPosition);
        reader.Refs("_items", view._items);
        ReadPlaceWithCashPileView(view, reader);
    });
    components.Register<AreaView>("AreaView", [](AreaView& view, FieldReader& reader) {
        reader.Ref("_itemBuyUpdateView", view._itemBuyUpdateView);
        reader.Ref("_floorsHolder", view._floorsHolder);
        reader.Ref("_hidingWallsHolder", view._hidingWallsHolder);
        reader.Ref("_permanentWallsHolder", view._permanentWallsHolder);
        reader.Asset("_config", view._config);
        ReadEntityWithHudView(view, reader);
    });
    components.Register<ElevatorView>("ElevatorView", [](ElevatorView& view, FieldReader& reader) {
        reader.Asset("_config", view._config);
        reader.Ref("_showHudItemView", view._showHudItemView);
        reader.Ref("_leftDoor", view._leftDoor);
        reader.Ref("_rightDoor", view._rightDoor);
        ReadPlaceWithWallsView(view, reader);
    });
    components.Register<EntityModuleView>("EntityModuleView");

    components.Register<ConstructionItemView>("ConstructionItemView", &ReadConstructionItemView);
    components.Register<ConstructionInsideView>("ConstructionInsideView",
                                                [](ConstructionInsideView& view, FieldReader& reader) {
                                                    reader.Read("_icons", view._icons);
                                                    ReadConstructionItemView(view, reader);
                                                });
    components.Register<HotelWallView>("HotelWallView", [](HotelWallView& view, FieldReader& reader) {
        reader.Read("_hideOnArea", view._hideOnArea);
        reader.Ref("_walls", view._walls);
    });
    components.Register<EntityHudView>("EntityHudView", [](EntityHudView& view, FieldReader& reader) {
        reader.Ref("_lockedIcon", view._lockedIcon);
        reader.Ref("_purchaseIcon", view._purchaseIcon);
        reader.Ref("_updateIcon", view._updateIcon);
        reader.Ref("_infoText", view._infoText);
        reader.Ref("_priceText", view._priceText);
    });

    components.Register<ItemView>("ItemView", &ReadItemView);
    components.Register<ItemFillBarView>("ItemFillBarView", &ReadItemFillBarView);
    components.Register<ItemReusableView>("ItemReusableView", &ReadItemReusableView);
    components.Register<ItemAimView>("ItemAimView", &ReadItemAimView);
    components.Register<ItemToiletCabineView>("ItemToiletCabineView",
                                              [](ItemToiletCabineView& view, FieldReader& reader) {
                                                  reader.Read("_unitAngle", view._unitAngle);
                                                  reader.Read("_unitAnimationType", view._unitAnimationType);
                                                  reader.Ref("_door", view._door);
                                                  ReadItemAimView(view, reader);
                                              });
    components.Register<ItemUtilityView>("ItemUtilityView", [](ItemUtilityView& view, FieldReader& reader) {
        reader.Read("_inventory", view._inventory);
        reader.Ref("_aimTransform", view._aimTransform);
        ReadItemView(view, reader);
    });
    components.Register<ui::FillBarView>("FillBarView", [](ui::FillBarView& view, FieldReader& reader) {
        reader.Ref("Holder", view.Holder);
        reader.Ref("Marker", view.Marker);
        reader.Ref("FillImage", view.FillImage);
    });
}

}  // namespace level
