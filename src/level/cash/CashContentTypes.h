#pragma once

namespace engine {
class ComponentRegistry;
}

namespace level {

// The pile, pack and pack-pool components of the cash module.
void RegisterCashContentTypes(engine::ComponentRegistry& components);

}  // namespace level
