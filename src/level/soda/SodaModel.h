#pragma once

#include <vector>

#include "config/SodaConfig.h"
#include "level/entity/EntityModel.h"

namespace level {

// A soda machine: bought, then upgraded a level at a time; each level sells its drink dearer and
// holds more cans.
class SodaModel : public EntityModel {
public:
    // visualIndex is taken for the family's loader and not used: a machine has one look.
    SodaModel(std::string id, int lvl, config::EntityType type, const config::SodaConfig& config,
              int visualIndex = 0);

    int DrinkPrice = 0;         // cash a guest leaves on the pile per drink, at this level
    int Capacity = 1;           // cans the machine holds when full, at this level
    float SaleDuration = 0.0f;  // seconds a guest stands at the machine with its drink
    std::vector<config::SodaLvlConfig> Lvls;

    int GetLvlLength() const override { return static_cast<int>(Lvls.size()); }
    void GetUpdatedValues() override;
};

}  // namespace level
