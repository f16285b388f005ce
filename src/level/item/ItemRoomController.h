#pragma once

#include "level/item/ItemController.h"

namespace level {

class ItemReusableView;

// A piece of room furniture to clean; its view shows the remaining time and the used look.
class ItemRoomController : public ItemController {
public:
    ItemRoomController(engine::Transform& transform, float radius, ItemType type, ItemReusableView& view,
                       int area);

    ItemReusableView& View() const { return *_view; }

private:
    ItemReusableView* _view;
};

}  // namespace level
