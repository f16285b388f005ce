#pragma once

#include "config/UtilityConfig.h"
#include "level/entity/EntityModel.h"

namespace level {

// The utility room: it opens with its area once enough progress is made, and is never paid for
// nor upgraded.
class UtilityModel final : public EntityModel {
public:
    UtilityModel(std::string id, int lvl, config::EntityType type, const config::UtilityConfig& config)
        : EntityModel(std::move(id), lvl, type) {
        Area = config.Area;
        TargetPurchaseValue = config.TargetPurchaseProgress;
    }

    int GetLvlLength() const override { return 0; }
    void GetUpdatedValues() override {}
};

}  // namespace level
