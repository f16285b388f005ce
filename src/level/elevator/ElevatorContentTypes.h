#pragma once

namespace engine {
class ComponentRegistry;
}

namespace level {

// The elevator's view.
void RegisterElevatorContentTypes(engine::ComponentRegistry& components);

}  // namespace level
