#include "level/item/ItemController.h"

#include <algorithm>

namespace level {

ItemController::ItemController(engine::Transform& transform, float radius, ItemType type)
    : _model(std::make_shared<ItemModel>()), _transform(&transform), _radius(radius), _type(type) {}

}  // namespace level

namespace level {

int ItemController::GetAmount(int64_t cash) {
    return static_cast<int>(std::clamp<int64_t>(cash, 0, _amountDefault));
}

int ItemController::GetAmount(int64_t cash, int64_t owed) {
    return static_cast<int>(std::clamp<int64_t>(std::min(cash, owed), 0, _amountDefault));
}

}  // namespace level
