#pragma once

#include <cstdint>
#include <memory>

#include "engine/Event.h"
#include "level/item/ItemModel.h"
#include "level/item/ItemType.h"

namespace engine {
class Transform;
}

namespace level {

// An interaction zone: a centre, a radius and a kind, with the work time still owed on it.
// Its owner decides everything; the zone carries data and raises its events.
class ItemController {
public:
    ItemController(engine::Transform& transform, float radius, ItemType type);
    virtual ~ItemController() = default;
    ItemController(const ItemController&) = delete;
    ItemController& operator=(const ItemController&) = delete;

    const std::shared_ptr<ItemModel>& Model() const { return _model; }
    engine::Transform& Transform() const { return *_transform; }
    float Radius() const { return _radius; }
    ItemType Type() const { return _type; }

    int Area = 0;  // number of the area the zone belongs to

    engine::Event<ItemController*> PLAYER_ON_ITEM;
    engine::Event<ItemController*> ITEM_FINISHED;
    engine::Event<ItemController*> UNIT_LEFT_TOILET_CABINE;

    virtual void FireItemFinished() { ITEM_FINISHED.Raise(this); }
    virtual void FirePlayerOnItem() { PLAYER_ON_ITEM.Raise(this); }
    void FireUnitLeftToiletCabine() { UNIT_LEFT_TOILET_CABINE.Raise(this); }

private:
    std::shared_ptr<ItemModel> _model;
    engine::Transform* _transform;
    float _radius;
    ItemType _type;
};

}  // namespace level
