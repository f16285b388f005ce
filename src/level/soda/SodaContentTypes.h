#pragma once

namespace engine {
class ComponentRegistry;
}

namespace level {

// Soda machines and their module.
void RegisterSodaContentTypes(engine::ComponentRegistry& components);

}  // namespace level
