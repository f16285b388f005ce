/*
 * Moves the save between the game and the page through optional hooks on Module; a page that sets
 * none simply gets no response. Backing up passes the text out within the call, while choosing a
 * file only starts the request and returns no result here.
 */
#include "app/web/WebSaveTransfer.h"

#include <emscripten.h>

#include <string>

#include "engine/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"
#include "engine/prefs/SlotPrefsStore.h"

// clang-format off
EM_JS(void, hotel_offer_backup, (const char* text, int length), {
    if (Module.hotelOfferBackup) Module.hotelOfferBackup(UTF8ToString(text, length));
});
EM_JS(void, hotel_choose_backup, (), {
    if (Module.hotelChooseBackup) Module.hotelChooseBackup();
});
// clang-format on

namespace app {

void WebSaveTransfer::BackUp(const engine::PrefsStore& store) {
    engine::PrefsValues values;
    for (const auto& [key, value] : store.Entries()) values.Set(key, value);
    const std::string text = engine::SlotPrefsStore::Encode(values.All()) + "\n";
    engine::LogSink::Instance().Info("Backup: offered " + std::to_string(values.All().size()) +
                                     " saved keys as a download");
    // The length is counted in bytes, as UTF8ToString expects, and the page gets its own
    // JavaScript string, so the local text may end with this call.
    hotel_offer_backup(text.c_str(), static_cast<int>(text.size()));
}

void WebSaveTransfer::ChooseRestore() {
    hotel_choose_backup();
}

}  // namespace app
