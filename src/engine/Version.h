#pragma once

#include <string_view>

namespace engine {

// The application version, taken from the project version of the build.
constexpr std::string_view kAppVersion = HOTEL_VERSION;
constexpr bool kIsDevelopmentBuild = HOTEL_DEVELOPMENT_BUILD;

}  // namespace engine
