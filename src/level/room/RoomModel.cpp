/*
 * Copies a room's configuration into its model and refreshes the values that depend on its level.
 * Lvls is filled before UpdateModel runs, because GetUpdatedValues reads everything from that
 * table.
 */
#include "level/room/RoomModel.h"

#include <algorithm>

namespace level {

RoomModel::RoomModel(std::string id, int lvl, config::EntityType type, const config::RoomConfig& config,
                     int visualIndex)
    : EntityModel(std::move(id), lvl, type), VisualIndex(visualIndex) {
    StayDuration = config.StayDuration;
    TargetPurchaseValue = config.TargetPurchaseProgress;
    PricePurchase = config.PricePurchase;
    PurchaseProgressReward = config.PurchaseProgressReward;
    UpdateProgressReward = config.UpdateProgressReward;
    Area = config.Area;
    Lvls = config.Lvls;
    UpdateModel();
}

void RoomModel::GetUpdatedValues() {
    // With no levels the upper clamp bound would be -1, below the lower one, so the fields keep
    // their values instead.
    if (Lvls.empty()) return;
    const auto entry = [this](int lvl) -> const config::RoomLvlConfig& {
        // With three levels, a saved level of 5 reads entry 2.
        return Lvls[static_cast<size_t>(std::clamp(lvl, 0, GetLvlLength() - 1))];
    };
    TargetUpdateProgress = entry(LvlNext).TargetUpdateProgress;
    PriceUpdate = entry(LvlNext).PriceUpdate;
    CleaningTime = entry(Lvl).CleaningTime;
    StayFee = entry(Lvl).StayFee;
    EntranceFee = entry(Lvl).EntranceFee;
}

}  // namespace level
