#pragma once

namespace engine {
class ComponentRegistry;
}

namespace level {

// The reception, its queue route and the reception module's view.
void RegisterReceptionContentTypes(engine::ComponentRegistry& components);

}  // namespace level
