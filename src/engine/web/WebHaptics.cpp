#include "engine/web/WebHaptics.h"

#include <emscripten/emscripten.h>

namespace {

// clang-format off
EM_JS(int, hotel_can_vibrate, (), { return navigator.vibrate ? 1 : 0; });

EM_JS(void, hotel_vibrate, (int milliseconds), {
    try {
        navigator.vibrate(milliseconds);
        if (window.hotel) hotel.vibrations = (hotel.vibrations || 0) + 1;
    } catch (error) {
        /* A page without the right to vibrate (a frame, a policy) simply stays still. */
    }
});
// clang-format on

}  // namespace

namespace engine {

WebHaptics::WebHaptics() : _available(hotel_can_vibrate() != 0) {}

void WebHaptics::Vibrate(int milliseconds) {
    hotel_vibrate(milliseconds);
}

}  // namespace engine
