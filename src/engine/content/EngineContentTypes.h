#pragma once

namespace engine {

class ComponentRegistry;

// Registers every component type of the engine layer that content files may name.
void RegisterEngineContentTypes(ComponentRegistry& components);

// One registration function per engine subsystem, each defined beside its components.
void RegisterRenderContentTypes(ComponentRegistry& components);  // MeshRenderer, Figure, Camera, …
void RegisterAnimationContentTypes(ComponentRegistry& components);
void RegisterNavigationContentTypes(ComponentRegistry& components);
void RegisterUiContentTypes(ComponentRegistry& components);

}  // namespace engine
