#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/ConfigValidation.h"
#include "config/EntityConfig.h"

namespace engine {
class FieldReader;
}

namespace config {

// Entry i describes level i of a soda machine.
struct SodaLvlConfig {
    int PriceUpdate = 0;           // cash price of upgrading to this level
    int TargetUpdateProgress = 0;  // hotel progress needed before upgrading to this level
    int DrinkPrice = 0;            // cash a guest leaves on the machine's pile per drink
    int Capacity = 1;              // cans the machine holds when full, at least 1
};

class SodaConfig final : public EntityConfig {
public:
    static constexpr std::string_view kTypeName = "SodaConfig";
    std::string_view TypeName() const override { return kTypeName; }

    int PricePurchase = 0;
    int TargetPurchaseProgress = 0;  // hotel progress at which the machine can be bought
    int PurchaseProgressReward = 0;  // progress points granted when bought
    float SaleDuration = 1.2f;       // seconds a guest stands at the machine with its drink
    std::vector<SodaLvlConfig> Lvls;
};

std::shared_ptr<ConfigAsset> ReadSodaConfig(engine::FieldReader& reader);
std::vector<ConfigProblem> ValidateSodaConfig(const SodaConfig& config);

// The record's row, which the soda machine's row of the kinds table offers.
struct ConfigRecordType;
ConfigRecordType SodaRecordType();

}  // namespace config
