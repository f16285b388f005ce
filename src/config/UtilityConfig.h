#pragma once

#include <string_view>

#include "config/ConfigAsset.h"

namespace config {

class UtilityConfig final : public ConfigAsset {
public:
    static constexpr std::string_view kTypeName = "UtilityConfig";
    std::string_view TypeName() const override { return kTypeName; }

    int Area = 0;                    // at least 1
    int TargetPurchaseProgress = 0;  // hotel progress at which the utility room opens once its area is bought
};

}  // namespace config
