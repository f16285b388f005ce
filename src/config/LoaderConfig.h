#pragma once

#include <string_view>
#include <vector>

#include "config/EntityConfig.h"

namespace config {

// Entry i describes level i.
struct LoaderLvlConfig {
    int TargetUpdateProgress = 0;
    int Price = 0;      // cash price of upgrading to this level
    float Speed = 0.f;  // metres per second
};

class LoaderConfig final : public EntityConfig {
public:
    static constexpr std::string_view kTypeName = "LoaderConfig";
    std::string_view TypeName() const override { return kTypeName; }

    int PricePurchase = 0;
    int TargetPurchaseProgress = 0;  // at least 0
    std::vector<LoaderLvlConfig> Lvls;
};

}  // namespace config
