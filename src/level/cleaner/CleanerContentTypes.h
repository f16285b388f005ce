#pragma once

namespace engine {
class ComponentRegistry;
}

namespace level {

// The cleaners' views and figures.
void RegisterCleanerContentTypes(engine::ComponentRegistry& components);

}  // namespace level
