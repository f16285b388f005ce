/*
 * Binds each kind of interaction zone to its view: the constructors pass the transform, radius and
 * type to ItemController and then hand its model to the view, so controller and view work on one
 * ItemModel. The view is kept as a plain pointer and must outlive the controller.
 */
#include "level/item/ItemReceptionController.h"
#include "level/item/ItemRoomController.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/item/ItemView.h"

namespace level {

ItemRoomController::ItemRoomController(engine::Transform& transform, float radius, ItemType type,
                                       ItemReusableView& view, int area)
    : ItemController(transform, radius, type), _view(&view) {
    _view->SetModel(Model());
    Area = area;
}

ItemToiletController::ItemToiletController(engine::Transform& transform, float radius, ItemType type,
                                           ItemToiletCabineView& view, std::string id, int area)
    : ItemController(transform, radius, type), ID(std::move(id)), _view(&view) {
    _view->SetModel(Model());
    Area = area;
}

// Zeroes the owed time and announces it before the finish event, so listeners to that event find
// no open work. VisitsCount is not touched here.
void ItemToiletController::Refill() {
    ItemModel& work = *Model();
    work.Duration = 0.0f;
    work.SetChanged();
    FireItemFinished();
}

ItemReceptionController::ItemReceptionController(engine::Transform& transform, float radius, ItemType type,
                                                 ItemView& view)
    : ItemController(transform, radius, type), _view(&view) {
    _view->SetModel(Model());
}

}  // namespace level
