/*
 * Copies a toilet's price, stay values, purchase progress values and area from its config into the
 * model, and calls UpdateModel last so that it finds them filled in.
 */
#include "level/toilet/ToiletModel.h"

namespace level {

ToiletModel::ToiletModel(std::string id, int lvl, config::EntityType type, const config::ToiletConfig& config,
                         int visualIndex)
    : EntityModel(std::move(id), lvl, type), VisualIndex(visualIndex) {
    PricePurchase = config.PricePurchase;
    StayFee = config.StayFee;
    StayDuration = config.StayDuration;
    TargetPurchaseValue = config.TargetPurchaseProgress;
    PurchaseProgressReward = config.PurchaseProgressReward;
    Area = config.Area;
    UpdateModel();
}

}  // namespace level
