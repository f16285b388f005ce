#pragma once

#include <string>
#include <vector>

#include "config/ReceptionConfig.h"
#include "level/entity/EntityModel.h"

namespace level {

// The reception as a place: its level table and the desks and receptionists of its level.
class ReceptionModel : public EntityModel {
public:
    static constexpr float UnitProceedTime = 1.0f;  // seconds of check-in per guest

    ReceptionModel(std::string id, int lvl, config::EntityType type, const config::ReceptionConfig& config);

    int ReceptionistCount = 0;  // receptionists of the current level
    std::vector<config::ReceptionLvlConfig> Lvls;
    int ItemsToShow = 1;  // desks in service; the first one is served by the player

    int GetLvlLength() const override { return static_cast<int>(Lvls.size()); }
    // Upgrade price and target from the next level, receptionists from the current one.
    void GetUpdatedValues() override;
};

}  // namespace level
