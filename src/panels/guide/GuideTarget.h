#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include <glm/vec3.hpp>

namespace level {
class GameManager;
class ItemController;
}  // namespace level

namespace ui {

// What the first-minutes guide asks the player to do next.
enum class GuideStep {
    Desk,    // stand at the desk, so waiting guests are checked in
    Pile,    // pick up cash waiting on a pile
    Buy,     // pay for a place, or its next level, that the wallet can afford
    Clean,   // clean a used room
    Fetch,   // take toilet paper from the utility room's shelf, for a cabin that ran out
    Refill,  // carry the paper into the empty cabin
};

std::string_view GuideStepName(GuideStep step);

struct GuideTarget {
    GuideStep step = GuideStep::Desk;
    glm::vec3 position{0.0f};  // the zone to walk into
    std::string owner;         // the id of the place the zone belongs to
    std::string hint;          // the key of the line shown on screen
};

// The next useful place for a new player: a cleaning or payment already begun is finished; then
// the cheapest purchase or upgrade the wallet pays in full, the nearest pile of cash, an empty
// cabin (the paper shelf first when the player carries none), the nearest used room, and the desk
// (to wait at while every room is taken). None while the hotel has no
// player or no reception.
std::optional<GuideTarget> NextGuideTarget(const level::GameManager& manager);

// The zones in the manager's registry, kept between ticks by whoever asks every frame.
using RegisteredZones = std::unordered_set<const level::ItemController*>;
// The same, with the registry's zones as the caller keeps them (equal to manager.Items()).
std::optional<GuideTarget> NextGuideTarget(const level::GameManager& manager,
                                           const RegisteredZones& registered);

}  // namespace ui
