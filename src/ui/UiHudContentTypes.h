#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ui {

// The shared panel pieces that scenes and templates may name.
void RegisterHudContentTypes(engine::ComponentRegistry& components);

}  // namespace ui
