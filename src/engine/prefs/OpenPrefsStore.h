#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The game's store on this platform: <dataDirectory>/prefs.sqlite on the desktop, the browser's
// storage in the web build (which has no use for the directory).
std::unique_ptr<PrefsStore> OpenPrefsStore(const std::filesystem::path& dataDirectory);

}  // namespace engine
