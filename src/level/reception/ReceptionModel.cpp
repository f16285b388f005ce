#include "level/reception/ReceptionModel.h"

#include <algorithm>

namespace level {

ReceptionModel::ReceptionModel(std::string id, int lvl, config::EntityType type,
                               const config::ReceptionConfig& config)
    : EntityModel(std::move(id), lvl, type), Lvls(config.Lvls) {
    UpdateModel();
}

void ReceptionModel::GetUpdatedValues() {
    if (Lvls.empty()) return;
    // A saved level beyond the table (the table shrank) reads its last entry.
    const auto entry = [this](int lvl) -> const config::ReceptionLvlConfig& {
        return Lvls[static_cast<size_t>(std::clamp(lvl, 0, static_cast<int>(Lvls.size()) - 1))];
    };
    TargetUpdateProgress = entry(LvlNext).TargetUpdateProgress;
    PriceUpdate = entry(LvlNext).Price;
    ReceptionistCount = entry(Lvl).ReceptionistCount;
}

}  // namespace level
