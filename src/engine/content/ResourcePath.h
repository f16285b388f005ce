#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Maps a resource path ("configs/rooms/basic") to its file under <content>/resources
// ("…/resources/configs/rooms/basic.json"). Paths come from content files, so they are
// confined: empty, absolute, "." or ".." parts, backslashes and links leading outside
// the resources folder are refused with std::invalid_argument.
std::filesystem::path ResolveResourcePath(const std::filesystem::path& contentRoot,
                                          std::string_view resourcePath);

}  // namespace engine
