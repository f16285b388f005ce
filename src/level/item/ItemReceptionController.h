#pragma once

#include "level/item/ItemController.h"

namespace level {

class ItemView;

// A desk of the reception where guests are checked in.
class ItemReceptionController : public ItemController {
public:
    ItemReceptionController(engine::Transform& transform, float radius, ItemType type, ItemView& view);

    ItemView& View() const { return *_view; }

private:
    ItemView* _view;
};

}  // namespace level
