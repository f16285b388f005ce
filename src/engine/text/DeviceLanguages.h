#pragma once

#include <string>
#include <vector>

namespace engine {

// The languages the device's user prefers, most wanted first, as the platform names them: the
// browser's `navigator.languages`; on the desktop the locale environment (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG).
std::vector<std::string> DevicePreferredLanguages();

}  // namespace engine
