#pragma once

#include <string_view>
#include <vector>

#include "config/ConfigAsset.h"

namespace config {

// Entry i describes level i.
struct ReceptionLvlConfig {
    int TargetUpdateProgress = 0;
    int ReceptionistCount = 0;  // receptionists serving at this level
    int Price = 0;              // cash price of upgrading to this level
};

class ReceptionConfig final : public ConfigAsset {
public:
    static constexpr std::string_view kTypeName = "ReceptionConfig";
    std::string_view TypeName() const override { return kTypeName; }

    std::vector<ReceptionLvlConfig> Lvls;
};

}  // namespace config
