#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

// The rules a hotel scene must keep that loading alone cannot see: every place stands in an area
// of the scene; areas have distinct numbers and target levels; every level below the last has
// progress to earn and an area whose reward the level-up pays; queue routes have points; every
// room that can be upgraded offers an interior to choose; every toilet has cabins and a waiting
// line, and its cabins stand on the walkable floor; zones have the kinds their owners expect. Each problem
// reads "<file>: <object path>: <problem>".
std::vector<std::string> CheckLevelRules(const engine::Scene& scene, const std::string& file);

}  // namespace app
