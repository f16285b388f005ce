#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/CalendarClock.h"

namespace engine {
class PrefsStore;
}

namespace config {

// UTC date-time to the second, "2026-03-01T07:00:00Z": a change of time zone or summer time moves
// neither the away time nor what it earns.
std::string FormatUtcIso(engine::CalendarTime time);
// Accepts only that form, of a real day of a year from engine::kEarliestCalendarYear to
// engine::kLatestCalendarYear; nothing otherwise.
std::optional<engine::CalendarTime> ParseUtcIso(std::string_view text);
// Whether the moment falls in those years.
bool InCalendarYears(engine::CalendarTime time);

// How long the game was not played: the time since the last moment it saved while playing, kept
// under its own key. The stamp only moves forward: a clock set back earns nothing and leaves the
// stamp where it was, so setting the clock forward and back again cannot earn twice.
class AwayClock {
public:
    AwayClock(engine::PrefsStore& store, const engine::CalendarClock& clock);

    // Seconds from the stamp to now; 0 when there is no stamp yet, when the clock is behind it, and
    // when either lies outside the calendar's years or the stamp cannot be read (taken as now,
    // with a warning).
    double SecondsAway() const;
    // Stores now as the last moment played, unless the stamp is later or now lies outside the
    // calendar's years; asks the store for a save.
    void Stamp();

    static constexpr std::string_view kLogUnreadable = "Last played time cannot be read: ";

private:
    std::optional<engine::CalendarTime> LoadStamp() const;

    engine::PrefsStore& _store;
    const engine::CalendarClock& _clock;
};

}  // namespace config
