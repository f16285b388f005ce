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
    // Where the guest walks to; its rotation is the guest's. Without one, the room's own transform.
    engine::Transform& CustomerPosition() const;
    // Where the sleeping guest's head rests (on the pillow), or nullptr: then the guest lies back
    // from where it stopped.
    engine::Transform* SleepPosition() const { return _sleepPosition; }
    void SetDarkLight(bool dark);

    ConstructionInsideView* _insideWalls = nullptr;
    std::shared_ptr<config::RoomConfig> _config;
    engine::GameObject* _lightDark = nullptr;
    engine::Transform* _customerPosition = nullptr;
    engine::Transform* _sleepPosition = nullptr;

protected:
    void Awake() override;
};

}  // namespace level
