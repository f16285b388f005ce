/*
 * Declares the call that makes the money effects' view loadable from content.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ui {

void RegisterEffectsContentTypes(engine::ComponentRegistry& components);

}  // namespace ui
