#pragma once

#include <memory>

#include "config/RoomConfig.h"
#include "level/entity/EntityView.h"

namespace engine {
class Transform;
}

namespace level {

class ConstructionInsideView;

// A guest room in the scene: its interior variants, the light that darkens it while a guest
// sleeps, and where the guest lies.
class RoomView : public PlaceWithItemsReusableView {
public:
    ConstructionInsideView* InsideWalls() const { return _insideWalls; }
    const config::RoomConfig& Config() const;
    const std::shared_ptr<config::RoomConfig>& ConfigAsset() const { return _config; }
    // Where the guest lies; its rotation is the guest's. Without one, the room's own transform.
    engine::Transform& CustomerPosition() const;
    void SetDarkLight(bool dark);

    ConstructionInsideView* _insideWalls = nullptr;
    std::shared_ptr<config::RoomConfig> _config;
    engine::GameObject* _lightDark = nullptr;
    engine::Transform* _customerPosition = nullptr;

protected:
    void Awake() override;
};

}  // namespace level
