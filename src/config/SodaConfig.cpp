/*
 * Reads a soda machine's record from content, checks its values and offers both steps as one
 * record type. ReadSodaConfig fills the shared entity fields, then its own, then the levels
 * through ReadSodaLvl; ValidateSodaConfig gathers problems into a list and returns it, leaving the
 * record unchanged.
 */
#include "config/SodaConfig.h"

#include <string>

#include "config/ConfigRecordKit.h"
#include "engine/content/FieldReader.h"

namespace config {
namespace {

using namespace records;

void ReadSodaLvl(engine::FieldReader& reader, SodaLvlConfig& out) {
    reader.Require("PriceUpdate", out.PriceUpdate);
    reader.Require("TargetUpdateProgress", out.TargetUpdateProgress);
    reader.Require("DrinkPrice", out.DrinkPrice);
    reader.Require("Capacity", out.Capacity);
}

}  // namespace

std::shared_ptr<ConfigAsset> ReadSodaConfig(engine::FieldReader& reader) {
    auto soda = std::make_shared<SodaConfig>();
    ReadEntity(reader, *soda);
    reader.Require("PricePurchase", soda->PricePurchase);
    reader.Require("TargetPurchaseProgress", soda->TargetPurchaseProgress);
    reader.Require("PurchaseProgressReward", soda->PurchaseProgressReward);
    // Uses Read where the other fields here use Require; the member starts at 1.2 seconds.
    reader.Read("SaleDuration", soda->SaleDuration);
    reader.Require("Lvls", soda->Lvls, ReadSodaLvl);
    return soda;
}

std::vector<ConfigProblem> ValidateSodaConfig(const SodaConfig& config) {
    Problems problems;
    ValidateEntity(problems, config);
    AtLeast(problems, "/TargetPurchaseProgress", config.TargetPurchaseProgress, 0);
    Seconds(problems, "/SaleDuration", config.SaleDuration);
    NeedsLevels(problems, config.Lvls);
    // The index goes into the path, so a Capacity of 0 in the third level is reported at
    // "/Lvls/2/Capacity". An empty list adds nothing here.
    for (std::size_t i = 0; i < config.Lvls.size(); ++i)
        AtLeast(problems, "/Lvls/" + std::to_string(i) + "/Capacity", config.Lvls[i].Capacity, 1);
    return problems;
}

ConfigRecordType SodaRecordType() {
    return RecordRow<SodaConfig, ValidateSodaConfig>(&ReadSodaConfig);
}

}  // namespace config
