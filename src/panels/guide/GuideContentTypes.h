#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ui {

// The first-minutes guide's view.
void RegisterGuideContentTypes(engine::ComponentRegistry& components);

}  // namespace ui
