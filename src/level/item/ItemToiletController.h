#pragma once

#include <string>

#include "level/item/ItemController.h"

namespace level {

class ItemToiletCabineView;

// A toilet cabin: it takes a number of visits, then needs paper.
class ItemToiletController : public ItemController {
public:
    ItemToiletController(engine::Transform& transform, float radius, ItemType type,
                         ItemToiletCabineView& view, std::string id, int area);

    ItemToiletCabineView& View() const { return *_view; }
    // The cabin still has paper.
    bool IsAvailable() const { return VisitsCount < VisitsCountMax; }
    // Paper has arrived: no work is owed on the cabin any more, and ITEM_FINISHED tells its toilet,
    // which starts its visits afresh and saves that.
    void Refill();

    std::string ID;
    float StayDuration = 0.0f;  // seconds a guest spends inside
    int VisitsCount = 0;
    int VisitsCountMax = 0;

private:
    ItemToiletCabineView* _view;
};

}  // namespace level
