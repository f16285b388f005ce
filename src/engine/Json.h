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

// Throws std::invalid_argument with the parser's message when the text is not JSON.
Json ParseJson(std::string_view text);

}  // namespace engine
