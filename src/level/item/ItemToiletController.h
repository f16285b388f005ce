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
    // Paper has landed in the cabin (from the player or a loader): the delivery's work is done
    // and the cabin's toilet refills it (its visits start again from 0 and it is free again). A
    // cabin that still has paper takes no refill.
    void Refill();

    std::string ID;
    float StayDuration = 0.0f;  // seconds a guest spends inside
    int VisitsCount = 0;
    int VisitsCountMax = 0;

private:
    ItemToiletCabineView* _view;
};

}  // namespace level
