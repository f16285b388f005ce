#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

// The rules of a hotel's supply: one utility room, with a _config; each of its items is a shelf
// (GetInventory) of one kind of goods or a discard point (DropInventory), one per kind; and every
// one of them can be reached: its zone stands on the walkable floor. Each problem reads
// "<file>: <object path>: <problem>".
std::vector<std::string> CheckSupplyRules(const engine::Scene& scene, const std::string& file);

}  // namespace app
