/*
 * Takes the purchase price and the required hotel level from the config, then calls UpdateModel
 * once both are set.
 */
#include "level/area/AreaModel.h"

namespace level {

AreaModel::AreaModel(std::string id, int lvl, config::EntityType type, const config::AreaConfig& config)
    : EntityModel(std::move(id), lvl, type) {
    PricePurchase = config.PricePurchase;
    TargetPurchaseValue = config.TargetLvl;
    UpdateModel();
}

}  // namespace level
