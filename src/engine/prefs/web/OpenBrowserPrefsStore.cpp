#include <emscripten.h>

#include "engine/prefs/OpenPrefsStore.h"
#include "engine/prefs/SlotPrefsStore.h"
#include "engine/prefs/web/BrowserSaveSlot.h"

// The page shows the message over the game (hotel.js); without the page script it goes to the
// console only.
// clang-format off
EM_JS(void, hotel_show_notice, (const char* message), {
    var text = UTF8ToString(message);
    if (Module.hotelNotice) Module.hotelNotice(text); else console.warn(text);
});
// clang-format on

namespace engine {

std::unique_ptr<PrefsStore> OpenPrefsStore(const std::filesystem::path&) {
    return std::make_unique<SlotPrefsStore>(
        std::make_unique<BrowserSaveSlot>("hotel.prefs"),
        [](std::string_view message) { hotel_show_notice(std::string(message).c_str()); });
}

}  // namespace engine
