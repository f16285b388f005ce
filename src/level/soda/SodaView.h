#pragma once

#include <memory>

#include "config/SodaConfig.h"
#include "level/entity/EntityView.h"

namespace engine {
class GameObject;
}

namespace level {

class ItemToiletCabineView;

// A soda machine in the scene: its label and buy zone, its cash pile, and its can slot: the zone
// where cans are put in once it is empty, which shows the full or the empty look and where a guest
// stands to buy. `_drink` is the can a buying guest holds for a moment.
class SodaView : public PlaceWithWallsView {
public:
    const config::SodaConfig& Config() const;
    const std::shared_ptr<config::SodaConfig>& ConfigAsset() const { return _config; }
    ItemToiletCabineView& Slot() const;
    engine::GameObject* Drink() const { return _drink; }

    std::shared_ptr<config::SodaConfig> _config;
    ItemToiletCabineView* _slot = nullptr;
    engine::GameObject* _drink = nullptr;
};

}  // namespace level
