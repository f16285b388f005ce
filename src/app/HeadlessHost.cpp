/*
 * Sets the running game's calendar from local date-time text, throwing before the clock is touched
 * when the text does not parse.
 */
#include "app/HeadlessHost.h"

#include <stdexcept>

#include "engine/CalendarClock.h"

namespace app {

void HeadlessHost::SetCalendarNow(const std::string& localIso) {
    const auto now = engine::ParseLocalIso(localIso);
    if (!now) throw std::invalid_argument("not a local date-time such as 2026-03-01T08:00:00: " + localIso);
    _runtime.SetCalendarNow(*now);
}

}  // namespace app
