#pragma once

namespace engine {
class ComponentRegistry;
}

namespace level {

// The guest room view.
void RegisterRoomContentTypes(engine::ComponentRegistry& components);

}  // namespace level
