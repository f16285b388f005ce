#pragma once

#include <filesystem>

namespace engine {

// The directory name the game uses inside the user's data directory.
inline constexpr const char* kDataDirectoryName = "hotel";

// Where the save lives when the caller names no directory: $XDG_DATA_HOME/hotel when that variable
// holds an absolute path, else $HOME/.local/share/hotel (the home from the user database when HOME
// is unset), else hotel-data in the working directory.
std::filesystem::path DefaultDataDirectory();

// The same rule over given variable values; null or empty means unset.
std::filesystem::path DataDirectoryFor(const char* xdgDataHome, const char* home);

// The directory the caller asked for (the executable's --data), or the default when it is empty.
std::filesystem::path ChooseDataDirectory(const std::filesystem::path& requested);

}  // namespace engine
