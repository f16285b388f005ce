#pragma once

#include <string>
#include <vector>

namespace config {
class GameConfig;
}
namespace engine {
class Scene;
}

namespace app {

// The elevator of a hotel scene: the scene has one, it has its record, and the area its record
// names is an area of the scene (else it could never show). Each problem reads
// "<file>: <object path>: <problem>".
std::vector<std::string> CheckElevatorRules(const engine::Scene& scene, const std::string& file);

// The walls between areas: each of an area's hiding walls names an area of the scene, and no two
// of them name the same one (a bought area hides one wall towards each neighbour once that is
// bought; the game stops on either fault when the area is bought).
std::vector<std::string> CheckHidingWallRules(const engine::Scene& scene, const std::string& file);

// The hotels as the hotels panel offers them: every hotel of the configuration is a hotel scene of
// the build (`buildList`, index 0 the boot scene), and every hotel scene but the last, whose
// elevator leads to the scene after it, finds that next hotel in the configuration, so a bought
// elevator always has somewhere to go. `file` is the configuration's file, for the problems.
std::vector<std::string> CheckHotelTravel(const config::GameConfig& config,
                                          const std::vector<std::string>& buildList, const std::string& file);

}  // namespace app
