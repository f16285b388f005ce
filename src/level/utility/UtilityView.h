#pragma once

#include <memory>
#include <vector>

#include "config/UtilityConfig.h"
#include "level/entity/EntityView.h"

namespace engine {
class GameObject;
}

namespace level {

class ConstructionItemView;
class ItemUtilityView;

// The store room of a hotel: its shelves and discard point, its furnishing shown once it is open,
// its outer walls, and the walls that close it until then.
class UtilityView : public EntityView {
public:
    int Sign() const { return _sign; }
    const std::vector<ItemUtilityView*>& Items() const { return _items; }
    // Throws std::logic_error naming the object when the view has no _config.
    const config::UtilityConfig& Config() const;
    ConstructionItemView* OutsideWalls() const { return _outsideWalls; }
    const std::vector<ConstructionItemView*>& WallsHiddenState() const { return _wallsHiddenState; }

    void SetMeshesVisible(bool visible);
    void HideWallsHiddenState();
    // Every closed-state wall shows its mesh for hotel level lvl.
    void UpdateWallsHiddenState(int lvl);

    int _sign = 0;  // side the camera takes near the room
    std::vector<ItemUtilityView*> _items;
    std::shared_ptr<config::UtilityConfig> _config;
    engine::GameObject* _meshesHolder = nullptr;
    ConstructionItemView* _outsideWalls = nullptr;
    engine::GameObject* _wallsHiddenStateHolder = nullptr;

protected:
    void Awake() override;

private:
    std::vector<ConstructionItemView*> _wallsHiddenState;
};

}  // namespace level
