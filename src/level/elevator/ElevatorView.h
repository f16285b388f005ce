#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "level/entity/EntityView.h"

namespace config {
class ElevatorConfig;
}
namespace engine {
class Transform;
}

namespace level {

class ItemView;

// The elevator in a hotel scene: its walls and label, the zone that opens the hotels panel and
// two sliding doors.
class ElevatorView : public PlaceWithWallsView {
public:
    static constexpr float _doorOpenXposition = 0.85f;  // local x of an open door (left: negative)

    const std::shared_ptr<config::ElevatorConfig>& Config() const { return _config; }
    ItemView& ShowHudItemView() const;

    void OpenDoor();
    void CloseDoor();
    // Whether the doors stand open (for the driver and tests).
    bool DoorsOpen() const { return _doorsOpen; }

    std::shared_ptr<config::ElevatorConfig> _config;
    ItemView* _showHudItemView = nullptr;
    engine::Transform* _leftDoor = nullptr;
    engine::Transform* _rightDoor = nullptr;

protected:
    // Collects the wall sets, then records where each door stands closed.
    void Awake() override;

private:
    void PlaceDoors(float leftX, float rightX);

    glm::vec3 _leftDoorClosePosition{0.0f};
    glm::vec3 _rightDoorClosePosition{0.0f};
    bool _doorsOpen = false;
};

}  // namespace level
