#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// The rules of the player-facing texts (content/text/<language>.json): English has every key and
// each other language the same keys, with the same arguments and the plural forms its numbers
// use; every key a scene or template names exists; every text shows in the font (no glyph it
// lacks); and every keyed label's text fits its box in every language at its font size, laid out
// as the renderer lays it out (a label may shrink to fit, but not below kSmallestShrink of its
// size). Each problem reads "<file>: <key or object path>: <problem>".
std::vector<std::string> CheckTexts(const std::filesystem::path& contentRoot,
                                    const std::vector<std::string>& sceneFiles);

inline constexpr float kSmallestShrink = 0.6f;

}  // namespace app
