#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Colours for rich text labels. Colours are RGBA with each channel in 0..1.
class ColorUtil {
public:
    // "<color=#RRGGBBAA>" + text + "</color>"; channels are clamped to 0..1.
    static std::string ColorString(std::string_view text, const glm::vec4& rgba);

    // Eight upper-case hex digits RRGGBBAA: each channel clamped to 0..1, times 255, rounded.
    static std::string HexRGBA(const glm::vec4& rgba);

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits of either case); alpha defaults to 1.
    // Anything else gives no colour.
    static std::optional<glm::vec4> TryParseHtmlColor(std::string_view html);
    // As TryParseHtmlColor, but a malformed text throws std::invalid_argument naming it.
    static glm::vec4 ParseHtmlColor(std::string_view html);
};

}  // namespace core
