#pragma once

#include <string_view>
#include <vector>

#include "config/EntityConfig.h"

namespace config {

// Entry i describes level i.
struct StaffLvlConfig {
    int TargetUpdateProgress = 0;
    int Price = 0;      // cash price of upgrading to this level
    float Speed = 0.f;  // metres per second
};

// The record of a kind of staff; `TKind` gives its asset type name (`kTypeName`).
template <class TKind>
class StaffConfig final : public EntityConfig {
public:
    static constexpr std::string_view kTypeName = TKind::kTypeName;
    std::string_view TypeName() const override { return kTypeName; }

    int PricePurchase = 0;
    int TargetPurchaseProgress = 0;  // at least 0 (loaders)
    std::vector<StaffLvlConfig> Lvls;
};

struct CleanerKind {
    static constexpr std::string_view kTypeName = "CleanerConfig";
};
struct LoaderKind {
    static constexpr std::string_view kTypeName = "LoaderConfig";
};

using CleanerConfig = StaffConfig<CleanerKind>;
using CleanerLvlConfig = StaffLvlConfig;
using LoaderConfig = StaffConfig<LoaderKind>;
using LoaderLvlConfig = StaffLvlConfig;

}  // namespace config
