#pragma once

#include "config/ToiletConfig.h"
#include "level/entity/EntityModel.h"

namespace level {

// A block of toilet cabins: bought once, never upgraded (always maxed).
class ToiletModel : public EntityModel {
public:
    ToiletModel(std::string id, int lvl, config::EntityType type, const config::ToiletConfig& config,
                int visualIndex);
    // A model with an identity only (registry queries in tests).
    ToiletModel(std::string id, int lvl) : EntityModel(std::move(id), lvl, config::EntityType::WC) {}

    int VisualIndex = 0;        // the cabins' look variant
    float StayDuration = 0.0f;  // seconds a guest stays in a cabin
    int StayFee = 0;            // left on the toilet's pile per visit

    int GetLvlLength() const override { return 0; }
    void GetUpdatedValues() override {}
};

}  // namespace level
