#pragma once

#include "config/ElevatorConfig.h"
#include "level/entity/EntityModel.h"

namespace level {

// The door to the next hotel: bought once, at the hotel's last level, never upgraded.
class ElevatorModel : public EntityModel {
public:
    // maxLevel is the hotel's last level, at which the elevator can be bought.
    ElevatorModel(std::string id, int lvl, config::EntityType type, const config::ElevatorConfig& config,
                  int nextHotel, int maxLevel);

    int NextHotel = 0;  // build index of the hotel scene the elevator leads to

    int GetLvlLength() const override { return 0; }
    void GetUpdatedValues() override {}
};

}  // namespace level
