#pragma once

#include <string_view>

#include "config/ConfigAsset.h"

namespace config {

class AreaConfig final : public ConfigAsset {
public:
    static constexpr std::string_view kTypeName = "AreaConfig";
    std::string_view TypeName() const override { return kTypeName; }

    int Number = 0;         // the area's number, at least 1; also its key in the level-progress table
    int TargetLvl = 0;      // hotel level at which the area can be bought, at least 1
    int PricePurchase = 0;  // cash
    int Reward = 0;         // cash granted when the hotel leaves level TargetLvl
};

}  // namespace config
