#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ui {

// The progress-sprite and notification modules' views, and the notice.
void RegisterSpritesContentTypes(engine::ComponentRegistry& components);

}  // namespace ui
