/*
 * Holds an elevator's content record, an area number and a purchase price, under its own asset
 * type name.
 */
#pragma once

#include <string_view>

#include "config/ConfigAsset.h"

namespace config {

class ElevatorConfig final : public ConfigAsset {
public:
    static constexpr std::string_view kTypeName = "ElevatorConfig";
    std::string_view TypeName() const override { return kTypeName; }

    int Area = 0;  // at least 1
    int PricePurchase = 0;
};

}  // namespace config
