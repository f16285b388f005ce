#pragma once

#include <memory>

#include "config/InventoryType.h"
#include "config/LoaderConfig.h"
#include "level/entity/EntityView.h"
#include "level/unit/UnitView.h"

namespace engine {
class ParticleBurst;
}

namespace level {

// A loader's figure: goods ride at its inventory holder; sparkles play when it is bought or upgraded.
class LoaderUnitView : public UnitStaffView {
public:
    void PlayUnitParticles();

    engine::ParticleBurst* _particles = nullptr;
};

// A loader in the hotel scene: its record, the kind of goods it carries, its figure at its home
// spot, and its buy zone and label.
class LoaderView : public EntityWithHudView {
public:
    config::InventoryType TargetInventory() const { return _targetInventory; }
    const config::LoaderConfig& Config() const;
    LoaderUnitView& UnitView() const;

    config::InventoryType _targetInventory = config::InventoryType::ToiletPaper;
    std::shared_ptr<config::LoaderConfig> _config;
    LoaderUnitView* _unitView = nullptr;
};

}  // namespace level
