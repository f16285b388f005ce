#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The camera rig, the joystick and the player's figure.
void RegisterPlayerContentTypes(engine::ComponentRegistry& components);

}  // namespace game
