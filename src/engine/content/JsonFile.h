#pragma once

#include <filesystem>
#include <string>

#include "engine/Json.h"

namespace engine {

// Reads a whole content file as JSON. A missing, unreadable or malformed file throws
// ContentError naming the file (shown relative to displayRoot when it lies under it).
Json ReadJsonFile(const std::filesystem::path& file, const std::filesystem::path& displayRoot = {});

std::string DisplayName(const std::filesystem::path& file, const std::filesystem::path& displayRoot);

}  // namespace engine
