/*
 * Converts colours between channel values and hex text, in both directions. ColorString wraps text
 * in a tag built by HexRGBA, while ParseHtmlColor turns an empty result of TryParseHtmlColor into
 * an exception. No state is kept between calls.
 */
#include "core/ColorUtil.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace core {

namespace {

int ChannelByte(float channel) {
    if (!(channel > 0.0f)) return 0;  // also catches NaN
    // Clamping comes before scaling, so the result stays within 0..255 and fits two hex digits. A
    // channel of 0.5 gives 127.5, which rounds to 128, written as "80".
    return static_cast<int>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ColorUtil::HexRGBA(const glm::vec4& rgba) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(8);
    for (int i = 0; i < 4; ++i) {
        const int value = ChannelByte(rgba[i]);
        hex.push_back(kDigits[value >> 4]);
        hex.push_back(kDigits[value & 0xF]);
    }
    return hex;
}

std::string ColorUtil::ColorString(std::string_view text, const glm::vec4& rgba) {
    std::string result = "<color=#" + HexRGBA(rgba) + ">";
    result.append(text);
    result.append("</color>");
    return result;
}

std::optional<glm::vec4> ColorUtil::TryParseHtmlColor(std::string_view html) {
    if (html.empty() || html.front() != '#') return std::nullopt;
    const std::string_view digits = html.substr(1);
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    const bool longForm = digits.size() == 6 || digits.size() == 8;
    if (!shortForm && !longForm) return std::nullopt;

    const size_t width = shortForm ? 1 : 2;
    const size_t channels = digits.size() / width;
    // Starting from all ones leaves alpha opaque when the text has just three channels.
    glm::vec4 color(1.0f);
    for (size_t i = 0; i < channels; ++i) {
        int value = 0;
        for (size_t j = 0; j < width; ++j) {
            const int digit = HexDigit(digits[i * width + j]);
            if (digit < 0) return std::nullopt;
            // The first digit is the high one: "A8" gives 10 * 16 + 8 = 168.
            value = value * 16 + digit;
        }
        // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88.
        if (shortForm) value *= 17;  // "#F80" means "#FF8800"
        color[static_cast<int>(i)] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

glm::vec4 ColorUtil::ParseHtmlColor(std::string_view html) {
    if (auto color = TryParseHtmlColor(html)) return *color;
    throw std::invalid_argument("not an HTML colour (expected #RRGGBB or #RRGGBBAA): \"" + std::string(html) +
                                "\"");
}

}  // namespace core
