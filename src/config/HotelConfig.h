#pragma once

#include <string>

namespace config {

struct HotelConfig {
    int SceneIndex = 0;  // build index of the hotel's scene, at least 1
    std::string Icon;    // sprite resource name
    std::string Label;   // display name
};

}  // namespace config
