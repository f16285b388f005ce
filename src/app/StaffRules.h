#pragma once

#include <string>
#include <vector>

namespace engine {
class Navigation;
class Scene;
}  // namespace engine

namespace app {

// The hotel rules of its staff: every cleaner's and loader's area exists, and on the floor of the
// fully bought hotel (every floor, the walls that stay, not the walls that a purchase removes) a
// path joins every staff home spot, the utility room's shelves and every toilet cabin, and each
// cleaner's home spot to the cleaning zones of its area, so no member of staff can be stranded.
// `navigation` is borrowed to build that floor and left empty again.
std::vector<std::string> CheckStaffRules(const engine::Scene& scene, const std::string& file,
                                         engine::Navigation& navigation);

}  // namespace app
