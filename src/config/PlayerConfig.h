#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/AttributeConfig.h"
#include "config/ConfigEnums.h"
#include "config/UnlockConditionConfig.h"

namespace config {

// One playable character.
struct PlayerConfig {
    PlayerIndex Index = PlayerIndex::Player0;
    UnitSexType Sex = UnitSexType::Male;
    std::string LabelKey;  // display name
    std::string Icon;      // sprite resource name
    std::string Body;      // mesh resource name
    std::vector<AttributeInfo> Infos;
    // Shared, because several readers of one character (HUD, player model) look at the same record.
    std::shared_ptr<const config::UnlockConditionConfig> UnlockConditionConfig =
        std::make_shared<FreeConditionConfig>();
    std::map<AttributeType, AttributeInfo> InfoMap;  // built by Init

    // Rebuilds InfoMap from Infos by Type; a later entry replaces an earlier one with the same Type.
    void Init();
};

}  // namespace config
