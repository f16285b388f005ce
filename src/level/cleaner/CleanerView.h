#pragma once

#include "config/StaffConfig.h"
#include "level/entity/StaffView.h"
#include "level/item/ItemType.h"
#include "level/unit/UnitView.h"

namespace level {

class CleanerUnitView final : public StaffFigureView<UnitView> {};

// A cleaner works the zones of one kind (room cleaning) in its area.
class CleanerView final : public StaffView<config::CleanerConfig, CleanerUnitView> {
public:
    CleanerView() : StaffView("cleaner") {}
    ItemType TargetItem() const { return _targetItem; }

    ItemType _targetItem = ItemType::Clean;
};

}  // namespace level
