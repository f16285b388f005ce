#include "engine/Json.h"

#include <stdexcept>

namespace engine {

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        throw std::invalid_argument(error.what());
    }
}

}  // namespace engine
