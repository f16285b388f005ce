#pragma once

#include "config/InventoryType.h"
#include "config/StaffConfig.h"
#include "level/entity/StaffView.h"
#include "level/unit/UnitView.h"

namespace level {

class LoaderUnitView;

// A loader carries goods of one kind.
class LoaderView final : public StaffView<config::LoaderConfig, LoaderUnitView> {
public:
    LoaderView() : StaffView("loader") {}
    config::InventoryType TargetInventory() const { return _targetInventory; }

    config::InventoryType _targetInventory = config::InventoryType::ToiletPaper;
};

// Its figure: the goods ride at the figure's inventory holder.
class LoaderUnitView final : public StaffFigureView<UnitStaffView> {};

}  // namespace level
