#pragma once

namespace engine {
class AssetStore;
class ComponentRegistry;
}  // namespace engine

namespace level {

// Scene components of the places and characters; one function per group, defined beside them.
void RegisterEntityContentTypes(engine::ComponentRegistry& components);  // places, zones, walls, labels
void RegisterReceptionContentTypes(
    engine::ComponentRegistry& components);  // reception, routes, guests, pools

}  // namespace level
