#pragma once

#include "config/StaffConfig.h"
#include "level/entity/StaffModel.h"

namespace level {

// A cleaner: bought for an area, upgraded in walking speed.
class CleanerModel final : public StaffModel<config::CleanerConfig, config::CleanerLvlConfig> {
public:
    using StaffModel::StaffModel;
};

}  // namespace level
