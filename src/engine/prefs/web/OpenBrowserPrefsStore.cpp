#include "engine/prefs/OpenPrefsStore.h"
#include "engine/prefs/SlotPrefsStore.h"
#include "engine/prefs/web/BrowserSaveSlot.h"

namespace engine {

// The store's notices reach the player through the game's own notices, in the player's language.
std::unique_ptr<PrefsStore> OpenPrefsStore(const std::filesystem::path&) {
    return std::make_unique<SlotPrefsStore>(std::make_unique<BrowserSaveSlot>("hotel.prefs"));
}

}  // namespace engine
