#pragma once

#include "level/entity/EntityModel.h"

namespace level {

// Toilets have no upgrades: always maxed.
class ToiletModel : public EntityModel {
public:
    ToiletModel(std::string id, int lvl) : EntityModel(std::move(id), lvl, config::EntityType::WC) {}
    int GetLvlLength() const override { return 0; }
    void GetUpdatedValues() override {}
};

}  // namespace level
