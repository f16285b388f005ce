#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigEnums.h"

namespace config {

class ShopProductConfig : public ConfigAsset {
public:
    std::string ID;        // product identifier
    std::string Title;     // a key of the string tables
    int PriceCents = 0;    // a store product's price, in hundredths of its currency; 0: none shown
    std::string Currency;  // the price's symbol ("$")
    ShopProductReward Reward = ShopProductReward::NoAds;

protected:
    ShopProductConfig() = default;
};

// A product bought in the store.
class ShopProductIAPConfig final : public ShopProductConfig {
public:
    static constexpr std::string_view kTypeName = "ShopProductIAPConfig";
    std::string_view TypeName() const override { return kTypeName; }
};

// A product obtained by watching an advert, then unavailable for a cool-down.
class ShopProductWithScenarioConfig final : public ShopProductConfig {
public:
    static constexpr std::string_view kTypeName = "ShopProductWithScenarioConfig";
    std::string_view TypeName() const override { return kTypeName; }

    int Amount = 0;                  // cash granted when Reward is Cash
    std::vector<int> Scenario;       // minutes: the successive cool-downs after each claim
    std::vector<int> ScenarioDebug;  // minutes: used instead of Scenario in development builds
};

}  // namespace config
