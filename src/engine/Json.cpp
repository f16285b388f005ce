#include "engine/Json.h"

#include <stdexcept>

namespace engine {

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // Syntax errors, and numbers too large for a double (1e400), which the library reports as
        // out of range: both are text that is not JSON this game can read.
        throw std::invalid_argument(error.what());
    }
}

}  // namespace engine
