/*
 * Checks and repairs UTF-8, and parses JSON behind a nesting limit. One helper measures the
 * sequence at a byte; the validity check stops at its first zero, while the repair puts a
 * replacement there and goes on. Parsing scans bracket depth first, since the parser would
 * otherwise build a value too deep to walk, and turns both kinds of failure into
 * std::invalid_argument.
 */
#include "engine/Json.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// The length of the valid UTF-8 sequence at `i`, or 0 when the bytes there are not one.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    std::uint32_t point = 0;
    if (byte < 0x80) return 1;
    if ((byte & 0xe0) == 0xc0) {
        length = 2;
        point = byte & 0x1f;
    } else if ((byte & 0xf0) == 0xe0) {
        length = 3;
        point = byte & 0x0f;
    } else if ((byte & 0xf8) == 0xf0) {
        length = 4;
        point = byte & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and this check keeps the loop below
    // inside the view.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x02, then 0x82, then 0x20AC.
        point = (point << 6) | (next & 0x3f);
    }
    // Indexed by length, the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, so it is refused as overlong.
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return 0;
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string WithValidUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(text, i);
        if (length == 0) {
            result += "\xEF\xBF\xBD";  // U+FFFD, the replacement character
            // Only one byte is skipped, so a valid sequence right after a bad byte is kept.
            ++i;
        } else {
            result.append(text.substr(i, length));
            i += length;
        }
    }
    return result;
}

std::string JsonDepthProblem(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                return "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels (at byte " +
                       std::to_string(i) + ")";
            }
        } else if (c == ']' || c == '}') {
            // Stray closers can take this below zero; the parser rejects such text afterwards.
            --depth;
        }
    }
    return {};
}

Json ParseJson(std::string_view text) {
    if (std::string problem = JsonDepthProblem(text); !problem.empty()) throw std::invalid_argument(problem);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // Syntax errors, and numbers too large for a double (1e400), which the library reports as
        // out of range: both are text that is not JSON this game can read.
        throw std::invalid_argument(error.what());
    }
}

}  // namespace engine
