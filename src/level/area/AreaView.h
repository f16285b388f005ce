#pragma once

#include <memory>
#include <vector>

#include "config/AreaConfig.h"
#include "level/entity/EntityView.h"

namespace level {

class HotelWallView;

// A floor section in the scene: its buy zone, its floors, its walls towards neighbouring areas
// and its other walls, each piece showing the mesh of the hotel level.
class AreaView : public EntityWithHudView {
public:
    const config::AreaConfig& Config() const;
    const std::shared_ptr<config::AreaConfig>& ConfigAsset() const { return _config; }
    const std::vector<ConstructionItemView*>& FloorViews() const { return _floorViews; }
    const std::vector<HotelWallView*>& HidingWallsViews() const { return _hidingWallsViews; }
    const std::vector<ConstructionItemView*>& PermanentWallsViews() const { return _permanentWallsViews; }

    void HideFloors();
    void UpdateFloors(int lvl);
    void HideHidingWalls();
    void UpdateHidingWalls(int lvl);
    void HidePermanentWalls();
    void UpdatePermanentWalls(int lvl);

    engine::GameObject* _floorsHolder = nullptr;
    engine::GameObject* _hidingWallsHolder = nullptr;
    engine::GameObject* _permanentWallsHolder = nullptr;
    std::shared_ptr<config::AreaConfig> _config;

protected:
    // Collects the pieces from the active descendants of their holders.
    void Awake() override;

private:
    std::vector<ConstructionItemView*> _floorViews;
    std::vector<HotelWallView*> _hidingWallsViews;
    std::vector<ConstructionItemView*> _permanentWallsViews;
};

}  // namespace level
