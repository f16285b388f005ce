#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The camera rig, the joystick and the game and level views.
void RegisterWorldContentTypes(engine::ComponentRegistry& components);

}  // namespace game
