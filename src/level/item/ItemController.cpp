/*
 * Gives each zone its own new model and a borrowed transform, which must outlive the zone.
 */
#include "level/item/ItemController.h"

namespace level {

ItemController::ItemController(engine::Transform& transform, float radius, ItemType type)
    : _model(std::make_shared<ItemModel>()), _transform(&transform), _radius(radius), _type(type) {}

}  // namespace level
