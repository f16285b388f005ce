#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "panels/guide/GuideModuleView.h"
#include "panels/guide/GuideTarget.h"
#include "world/Module.h"

namespace core {
class Timer;
}
namespace level {
class GameManager;
class ItemController;
}  // namespace level

namespace ui {

// The first minutes in each hotel: until the hotel first reaches level 2, an arrow on the floor
// points the player at the next useful place (the desk, a pile, a place to buy, an empty cabin, a
// used room) and a line on screen says what to do there. Reaching level 2 ends it for that hotel
// for good (saved per hotel); each new hotel runs it again.
class GuideModule : public game::ViewModule<GuideModuleView> {
public:
    static constexpr int kEndLevel = 2;           // the level that ends the guide
    static constexpr float kArrowLead = 1.6f;     // metres from the player to the arrow, while far
    static constexpr float kNear = 2.4f;          // metres: nearer than this the arrow lies at the target
    static constexpr float kArrived = 0.8f;       // metres: nearer than this the arrow is hidden
    static constexpr float kFloorLift = 0.06f;    // metres above the player's feet, clear of the floor
    static constexpr float kBob = 0.15f;          // metres the arrow swings along its direction
    static constexpr float kBobRate = 6.0f;       // radians a second of that swing
    static constexpr float kMarkerHeight = 1.9f;  // metres above the target the marker floats

    using ViewModule::ViewModule;

    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;

    // Whether the guide runs in this visit, and where it sends the player now (none when done).
    bool Active() const { return _active; }
    const std::optional<GuideTarget>& Target() const { return _target; }

protected:
    void Exit() override;

private:
    void HideAll();  // the arrow, the marker and the hint
    void OnTick();
    void OnLevelChanged(int level);
    void OnItemAdded(level::ItemController* item) { _registered.insert(item); }
    void OnItemRemoved(level::ItemController* item) { _registered.erase(item); }
    void Finish();
    void PlaceArrow(const glm::vec3& player, const glm::vec3& target);
    void PlaceMarker(const glm::vec3& player, const glm::vec3& target);

    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<core::Timer> _timer;
    std::optional<GuideTarget> _target;
    RegisteredZones _registered;  // the registry's zones, followed through its events
    bool _active = false;
};

}  // namespace ui
