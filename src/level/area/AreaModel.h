#pragma once

#include "config/AreaConfig.h"
#include "level/entity/EntityModel.h"

namespace level {

// A floor section: bought once its hotel level is reached, never upgraded (always maxed).
class AreaModel : public EntityModel {
public:
    AreaModel(std::string id, int lvl, config::EntityType type, const config::AreaConfig& config);

    int GetLvlLength() const override { return 0; }
    void GetUpdatedValues() override {}
};

}  // namespace level
