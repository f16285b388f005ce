#pragma once

#include <vector>

#include "config/RoomConfig.h"
#include "level/entity/EntityModel.h"

namespace level {

// A guest room: its interior variant, and per level the cleaning time and the two fees.
class RoomModel : public EntityModel {
public:
    RoomModel(std::string id, int lvl, config::EntityType type, const config::RoomConfig& config,
              int visualIndex);

    int VisualIndex = 0;        // chosen interior variant, 0-based
    float CleaningTime = 0.0f;  // seconds per piece of furniture, current level
    int StayFee = 0;            // left on the room's pile at the end of each stay, current level
    float StayDuration = 0.0f;  // seconds a guest stays; one value for every level
    int EntranceFee = 0;        // paid at the reception at each check-in, current level
    std::vector<config::RoomLvlConfig> Lvls;  // entry i describes level i

    int GetLvlLength() const override { return static_cast<int>(Lvls.size()); }
    // Next-level price and progress target, current-level cleaning time and fees. A saved level
    // past the table (the configuration shrank) reads the last level.
    void GetUpdatedValues() override;
};

}  // namespace level
