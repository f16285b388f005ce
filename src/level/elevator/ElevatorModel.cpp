/*
 * Fills in the elevator's purchase terms: area and price from the config, required level from the
 * hotel's last level.
 */
#include "level/elevator/ElevatorModel.h"

namespace level {

ElevatorModel::ElevatorModel(std::string id, int lvl, config::EntityType type,
                             const config::ElevatorConfig& config, int nextHotel, int maxLevel)
    : EntityModel(std::move(id), lvl, type), NextHotel(nextHotel) {
    TargetPurchaseValue = maxLevel;
    Area = config.Area;
    PricePurchase = config.PricePurchase;
}

}  // namespace level
