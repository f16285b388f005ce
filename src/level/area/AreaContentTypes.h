#pragma once

namespace engine {
class ComponentRegistry;
}

namespace level {

// The floor section view.
void RegisterAreaContentTypes(engine::ComponentRegistry& components);

}  // namespace level
