#pragma once

namespace engine {
class ComponentRegistry;
}

namespace level {

// The player's figure.
void RegisterPlayerContentTypes(engine::ComponentRegistry& components);

}  // namespace level
