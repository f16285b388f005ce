#pragma once

namespace engine {
class ComponentRegistry;
}

namespace level {

// Toilets and their module.
void RegisterToiletContentTypes(engine::ComponentRegistry& components);

}  // namespace level
