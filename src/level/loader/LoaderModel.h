#pragma once

#include "config/StaffConfig.h"
#include "level/entity/StaffModel.h"

namespace level {

// A loader: bought for an area, upgraded in walking speed.
class LoaderModel final : public StaffModel<config::LoaderConfig, config::LoaderLvlConfig> {
public:
    using StaffModel::StaffModel;
};

}  // namespace level
