#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Checks a content folder the way the game would use it and lists every problem as
// "<file>: <path>: <problem>": the build list, every scene (it loads; the boot scene has the
// start-up component; each hotel scene has exactly one root LevelView), the configuration (it
// reads, its values are in range, no key repeats, every hotel is in the build) and every asset.
std::vector<std::string> ValidateContent(const std::filesystem::path& contentDirectory);

}  // namespace app
