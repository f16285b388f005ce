#pragma once

#include <memory>
#include <vector>

#include "config/EntityType.h"

namespace config {
struct ConfigRecordType;
}
namespace engine {
class ComponentRegistry;
class GameObject;
}  // namespace engine
namespace game {
class Module;
}

namespace level {

// One kind of place or staff as the game builds it. The table, and what a new kind fills in, is
// in Kinds.cpp.
struct Kind {
    config::EntityType type = config::EntityType::None;
    // Its configuration record: how content names, reads and checks it (config/<Kind>Config.h).
    config::ConfigRecordType (*recordType)() = nullptr;
    // Registers the kind's views and figures under their type names; none for a kind without
    // scene objects of its own.
    void (*registerContentTypes)(engine::ComponentRegistry&) = nullptr;
    // Builds the level module that makes the kind's controllers on a visit, from its module view
    // on the hotel's root object; none where an earlier kind's module makes them too.
    std::shared_ptr<game::Module> (*makeModule)(engine::GameObject& levelRoot) = nullptr;
    // Framed by the camera with the area it stands in: what the player acts on, not the floors
    // themselves (an area's spot is its buy zone), nor the elevator at the hotel's far end, nor staff.
    bool framedWithItsArea = false;
};

// Every kind, in the order their modules are built on a visit: a module may use the controllers
// the modules before it made. The first call offers the kinds' record types to config.
const std::vector<Kind>& Kinds();

// The kind's row; nullptr for EntityType::None.
const Kind* FindKind(config::EntityType type);

// Offers the kinds' configuration records to config (config::ConfigRecordTypes), so that content
// can be read; whatever reads content calls it first. Calling it again does nothing.
void OfferKindRecordTypes();

}  // namespace level
