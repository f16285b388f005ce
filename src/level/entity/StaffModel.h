#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "level/entity/EntityModel.h"

namespace level {

// A member of staff bought and upgraded in walking speed: entry i of its level table describes
// level i (progress needed, price of reaching it, speed). A saved level past the table (the
// configuration shrank) reads the last entry.
template <class TConfig, class TLvl>
class StaffModel : public EntityModel {
public:
    StaffModel(std::string id, int lvl, config::EntityType type, const TConfig& config)
        : EntityModel(std::move(id), lvl, type) {
        PricePurchase = config.PricePurchase;
        Lvls = config.Lvls;
        TargetPurchaseValue = config.TargetPurchaseProgress;
        Area = config.Area;
        UpdateModel();
    }

    float Speed = 0.0f;  // metres per second, current level
    std::vector<TLvl> Lvls;

    int GetLvlLength() const override { return static_cast<int>(Lvls.size()); }
    void GetUpdatedValues() override {
        if (Lvls.empty()) return;
        const auto entry = [this](int lvl) -> const TLvl& {
            return Lvls[static_cast<size_t>(std::clamp(lvl, 0, GetLvlLength() - 1))];
        };
        TargetUpdateProgress = entry(LvlNext).TargetUpdateProgress;
        PriceUpdate = entry(LvlNext).Price;
        Speed = entry(Lvl).Speed;
    }
};

}  // namespace level
