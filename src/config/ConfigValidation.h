#pragma once

#include <string>
#include <vector>

#include "config/AreaConfig.h"
#include "config/ConfigAsset.h"
#include "config/ElevatorConfig.h"
#include "config/GameConfig.h"
#include "config/ReceptionConfig.h"
#include "config/RoomConfig.h"
#include "config/ShopProductConfig.h"
#include "config/StaffConfig.h"
#include "config/ToiletConfig.h"
#include "config/UtilityConfig.h"

namespace config {

// A record that reads but would misbehave: a value below its allowed minimum, an array entry
// whose key repeats an earlier one (the game keeps only the later), a reference to a hotel that
// is not listed. Path is the JSON pointer of the value inside the record's asset.
struct ConfigProblem {
    std::string Path;
    std::string Text;

    bool operator==(const ConfigProblem&) const = default;
};

// "<file>: <path>: <text>", the form content errors are printed in.
std::string FormatConfigProblem(const std::string& file, const ConfigProblem& problem);

std::vector<ConfigProblem> ValidateGameConfig(const GameConfig& config);
std::vector<ConfigProblem> ValidateAreaConfig(const AreaConfig& config);
std::vector<ConfigProblem> ValidateRoomConfig(const RoomConfig& config);
std::vector<ConfigProblem> ValidateToiletConfig(const ToiletConfig& config);
std::vector<ConfigProblem> ValidateReceptionConfig(const ReceptionConfig& config);
std::vector<ConfigProblem> ValidateCleanerConfig(const CleanerConfig& config);
std::vector<ConfigProblem> ValidateLoaderConfig(const LoaderConfig& config);
std::vector<ConfigProblem> ValidateUtilityConfig(const UtilityConfig& config);
std::vector<ConfigProblem> ValidateElevatorConfig(const ElevatorConfig& config);
std::vector<ConfigProblem> ValidateShopProductIAPConfig(const ShopProductIAPConfig& config);
std::vector<ConfigProblem> ValidateShopProductWithScenarioConfig(const ShopProductWithScenarioConfig& config);

// Dispatches on the asset's type.
std::vector<ConfigProblem> ValidateConfigAsset(const ConfigAsset& asset);

}  // namespace config
