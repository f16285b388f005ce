#pragma once

#include <memory>
#include <vector>

namespace core {
class State;
}
namespace engine {
class Transform;
}

namespace level {

class CashPileView;
class EntityModel;
class EntityWithHudView;
class ItemController;

// What every place of a hotel (reception, area, room, toilet, elevator) shows the code that works
// over all of them (the cash piles, the guide, the driver's snapshot): its model, its label's
// view, where it stands, its state, its buy zone and its pile. GameManager::Places() lists them.
class Place {
public:
    virtual ~Place() = default;

    virtual std::shared_ptr<EntityModel> PlaceModel() const = 0;
    virtual EntityWithHudView& PlaceView() const = 0;
    virtual engine::Transform& PlaceTransform() const = 0;
    virtual std::shared_ptr<core::State> PlaceState() const = 0;
    virtual std::shared_ptr<ItemController> BuyZone() const = 0;
    // A place without a cash pile has neither.
    virtual std::shared_ptr<ItemController> PileZone() const { return nullptr; }
    virtual CashPileView* PileView() const { return nullptr; }
    // Every zone the place registers: buy zone, pile, and its own (desks, furniture, cabins).
    virtual std::vector<const ItemController*> Zones() const = 0;
};

}  // namespace level
