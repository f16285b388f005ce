#pragma once

#include <string_view>
#include <vector>

#include "config/EntityConfig.h"

namespace config {

// Entry i describes level i.
struct RoomLvlConfig {
    int PriceUpdate = 0;           // cash price of upgrading to this level
    int TargetUpdateProgress = 0;  // hotel progress needed before upgrading to this level
    float CleaningTime = 0.f;      // seconds
    int EntranceFee = 0;           // cash a guest pays at the reception for this room
    int StayFee = 0;               // cash the guest leaves in the room
};

class RoomConfig final : public EntityConfig {
public:
    static constexpr std::string_view kTypeName = "RoomConfig";
    std::string_view TypeName() const override { return kTypeName; }

    int PricePurchase = 0;
    int TargetPurchaseProgress = 0;  // hotel progress at which the room can be bought, at least 0
    int PurchaseProgressReward = 0;  // progress points granted when bought
    int UpdateProgressReward = 0;    // progress points granted per upgrade
    float StayDuration = 0.f;        // seconds a guest stays
    std::vector<RoomLvlConfig> Lvls;
};

}  // namespace config
