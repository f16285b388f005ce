#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ui {

// The panel views of the boot scene and the room slot template.
void RegisterPanelsContentTypes(engine::ComponentRegistry& components);

}  // namespace ui
