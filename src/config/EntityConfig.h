#pragma once

#include "config/ConfigAsset.h"

namespace config {

// Base of the records of places and staff that stand inside an area.
class EntityConfig : public ConfigAsset {
public:
    int Number = 0;  // among those of its kind in the hotel, at least 0; part of the saved identifier
    int Area = 0;    // number of the area it stands in, at least 1

protected:
    EntityConfig() = default;
};

}  // namespace config
