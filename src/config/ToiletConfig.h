#pragma once

#include <string_view>

#include "config/EntityConfig.h"

namespace config {

class ToiletConfig final : public EntityConfig {
public:
    static constexpr std::string_view kTypeName = "ToiletConfig";
    std::string_view TypeName() const override { return kTypeName; }

    int PricePurchase = 0;
    int TargetPurchaseProgress = 0;
    int PurchaseProgressReward = 0;
    int StayFee = 0;           // cash a guest leaves per visit
    float StayDuration = 3.f;  // seconds a guest stays in a cabin
};

}  // namespace config
