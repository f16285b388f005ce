/*
 * Works out where the save lives, without creating anything. ChooseDataDirectory turns to
 * DefaultDataDirectory for an empty request; that gathers the environment and passes it to
 * DataDirectoryFor, whose answer depends on its arguments alone.
 */
#include "engine/prefs/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

std::string HomeFromUserDatabase() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no size, hence the fixed fallback.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives return value 0 with found left null, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    // pw_dir points into buffer, so it is copied into a string before the buffer goes.
    return IsSet(found->pw_dir) ? found->pw_dir : std::string();
}

}  // namespace

std::filesystem::path DataDirectoryFor(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid and to be ignored, so the save cannot follow the working directory.
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / kDataDirectoryName;
    }
    if (IsSet(home)) return std::filesystem::path(home) / ".local" / "share" / kDataDirectoryName;
    return std::filesystem::path("hotel-data");
}

std::filesystem::path DefaultDataDirectory() {
    const char* home = std::getenv("HOME");
    // Declared outside the branch because home may point into it until the return.
    std::string fallbackHome;
    if (!IsSet(home)) {
        fallbackHome = HomeFromUserDatabase();
        home = fallbackHome.c_str();
    }
    return DataDirectoryFor(std::getenv("XDG_DATA_HOME"), home);
}

std::filesystem::path ChooseDataDirectory(const std::filesystem::path& requested) {
    return requested.empty() ? DefaultDataDirectory() : requested;
}

}  // namespace engine
