#pragma once

namespace engine {
class AssetStore;
class ComponentRegistry;
}  // namespace engine

namespace game {

// Registers every component type a content file may name and every asset record type.
void RegisterContentTypes(engine::ComponentRegistry& components, engine::AssetStore& assets);

}  // namespace game
