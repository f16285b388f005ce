#pragma once

#include <string>

namespace config {

struct HotelConfig {
    int SceneIndex = 0;        // build index of the hotel's scene, at least 1
    std::string Icon;          // sprite resource name
    std::string Label;         // display name, a key of the string tables
    int RewardedBonus = 1000;  // cash the gameplay bar's bonus advert pays here, at least 1
    int StartPurse = 0;        // cash given on the first entry into the hotel, at least 0
};

}  // namespace config
