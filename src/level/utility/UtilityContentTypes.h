#pragma once

namespace engine {
class ComponentRegistry;
}

namespace level {

// The utility room, the supply's pools and the goods.
void RegisterUtilityContentTypes(engine::ComponentRegistry& components);

}  // namespace level
