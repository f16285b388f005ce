#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Ordered JSON: members keep the order they were written in, which saved records rely on.
using Json = nlohmann::ordered_json;

// Compact text without white space.
inline std::string ToJsonText(const Json& value) {
    return value.dump();
}

// Deeper nesting than any file or record of the game holds is refused before parsing: walking such a
// value (and freeing it) recurses once per level and would overflow the stack.
inline constexpr int kMaxJsonDepth = 512;

// Empty when the text's arrays and objects nest at most kMaxJsonDepth deep; otherwise what is wrong,
// with the byte offset where the limit is passed. Brackets inside strings do not count.
std::string JsonDepthProblem(std::string_view text);

// Whether the bytes are UTF-8 text (no stray or overlong bytes, no surrogates).
bool IsValidUtf8(std::string_view text);
// The text with each byte that is not part of valid UTF-8 replaced by U+FFFD.
std::string WithValidUtf8(std::string_view text);

// Throws std::invalid_argument with the parser's message when the text is not JSON (or nests too deep).
Json ParseJson(std::string_view text);

}  // namespace engine
