#pragma once

namespace engine {
class ComponentRegistry;
class FieldReader;
}  // namespace engine

namespace ui {

class ComponentPoolFactory;

// The shared panel pieces that scenes and templates may name.
void RegisterHudContentTypes(engine::ComponentRegistry& components);

// The fields every pool has, for the readers of the pools derived from it.
void ReadComponentPoolFactory(ComponentPoolFactory& pool, engine::FieldReader& reader);

}  // namespace ui
