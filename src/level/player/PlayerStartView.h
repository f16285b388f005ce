#pragma once

#include "core/BehaviourComponent.h"

namespace engine {
class GameObject;
}

namespace level {

class PlayerView;

// Where the player stands, and which way it faces, whenever its hotel is entered: the marker's
// own position and yaw. Every hotel scene has one, in the lobby by the desk.
class PlayerStartView : public core::BehaviourComponent {
public:
    // The first marker below root, active or not; null when the hotel has none.
    static PlayerStartView* Find(const engine::GameObject& root);

    // Puts the figure on the marker (onto the walkable floor, so it does not walk off from
    // where it stood in the hotel before) and turns it to the marker's yaw.
    void PlacePlayer(PlayerView& player) const;
};

}  // namespace level
