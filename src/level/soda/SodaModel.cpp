/*
 * Copies a soda machine's configuration into its model, then derives prices and capacity from the
 * level table. The table has to be in place before UpdateModel is called.
 */
#include "level/soda/SodaModel.h"

#include <algorithm>

namespace level {

SodaModel::SodaModel(std::string id, int lvl, config::EntityType type, const config::SodaConfig& config,
                     int /*visualIndex*/)
    : EntityModel(std::move(id), lvl, type) {
    PricePurchase = config.PricePurchase;
    TargetPurchaseValue = config.TargetPurchaseProgress;
    PurchaseProgressReward = config.PurchaseProgressReward;
    SaleDuration = config.SaleDuration;
    Area = config.Area;
    Lvls = config.Lvls;
    UpdateModel();
}

void SodaModel::GetUpdatedValues() {
    if (Lvls.empty()) return;
    const auto entry = [this](int lvl) -> const config::SodaLvlConfig& {
        // Levels outside the table read its nearest end: with four levels, LvlNext of 4 reads
        // entry 3.
        return Lvls[static_cast<size_t>(std::clamp(lvl, 0, GetLvlLength() - 1))];
    };
    TargetUpdateProgress = entry(LvlNext).TargetUpdateProgress;
    PriceUpdate = entry(LvlNext).PriceUpdate;
    DrinkPrice = entry(Lvl).DrinkPrice;
    // A configured capacity of 0 counts as 1, so a refilled machine can always sell something.
    Capacity = std::max(1, entry(Lvl).Capacity);
}

}  // namespace level
