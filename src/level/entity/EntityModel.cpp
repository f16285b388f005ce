/*
 * Picks the model's next level and refreshes the values that depend on it.
 */
#include "level/entity/EntityModel.h"

namespace level {

void EntityModel::UpdateModel() {
    LvlNext = Lvl + 1;
    if (LvlNext >= GetLvlLength()) {
        _isMaxed = true;
        LvlNext = Lvl;
    }
    GetUpdatedValues();
    // Must follow GetUpdatedValues, which may change PriceUpdate; the full price is then what is
    // owed before any payment.
    PriceUpdateFull = PriceUpdate;
}

}  // namespace level
