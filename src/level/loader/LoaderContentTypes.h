#pragma once

namespace engine {
class ComponentRegistry;
}

namespace level {

// The loaders' views and figures.
void RegisterLoaderContentTypes(engine::ComponentRegistry& components);

}  // namespace level
