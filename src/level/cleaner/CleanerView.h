#pragma once

#include <memory>

#include "config/CleanerConfig.h"
#include "level/entity/EntityView.h"
#include "level/item/ItemType.h"
#include "level/unit/UnitView.h"

namespace engine {
class ParticleBurst;
}

namespace level {

// A cleaner's figure, with the sparkles played when it is bought or upgraded.
class CleanerUnitView : public UnitView {
public:
    void PlayUnitParticles();

    engine::ParticleBurst* _particles = nullptr;
};

// A cleaner in the hotel scene: its record, its figure at its home spot, and its buy zone and
// label. It works the zones of one kind (room cleaning) in its area.
class CleanerView : public EntityWithHudView {
public:
    ItemType TargetItem() const { return _targetItem; }
    const config::CleanerConfig& Config() const;
    CleanerUnitView& UnitView() const;

    ItemType _targetItem = ItemType::Clean;
    std::shared_ptr<config::CleanerConfig> _config;
    CleanerUnitView* _unitView = nullptr;
};

}  // namespace level
