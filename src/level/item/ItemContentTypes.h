#pragma once

namespace engine {
class ComponentRegistry;
}

namespace level {

// The zones of the places: buy zones, desks, chairs, beds, cabins, supply points.
void RegisterItemContentTypes(engine::ComponentRegistry& components);

}  // namespace level
