#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using CalendarTime = std::chrono::system_clock::time_point;

// The date and time of the device, for day-based rules (login streak, shop cool-downs).
// Injectable, so tests and the driver can set the calendar.
class CalendarClock {
public:
    virtual ~CalendarClock() = default;
    virtual CalendarTime Now() const = 0;
};

class SystemCalendarClock final : public CalendarClock {
public:
    CalendarTime Now() const override { return std::chrono::system_clock::now(); }
};

// A calendar that stands still until it is set or advanced.
class FixedCalendarClock final : public CalendarClock {
public:
    explicit FixedCalendarClock(CalendarTime now) : _now(now) {}
    CalendarTime Now() const override { return _now; }
    void Set(CalendarTime now) { _now = now; }
    void Advance(std::chrono::system_clock::duration by) { _now += by; }

private:
    CalendarTime _now;
};

// The device's calendar until Set is called; from then on the set moment, until set again.
// The executable's --now option and the driver's clock command use it.
class SettableCalendarClock final : public CalendarClock {
public:
    CalendarTime Now() const override { return _fixed ? *_fixed : std::chrono::system_clock::now(); }
    void Set(CalendarTime now) { _fixed = now; }
    bool IsSet() const { return _fixed.has_value(); }

private:
    std::optional<CalendarTime> _fixed;
};

// ISO 8601 local date-time without zone, to the second: "2026-03-01T08:00:00".
std::string FormatLocalIso(CalendarTime time);
// The years a calendar date may fall in. The clock counts nanoseconds and ends in 1677 and 2262; the
// game's day counts and cool-downs stay far from those ends inside this range.
inline constexpr int kEarliestCalendarYear = 1970;
inline constexpr int kLatestCalendarYear = 2199;

// Accepts "YYYY-MM-DDTHH:MM:SS" (a space instead of the T too), read as local time, of a real day of
// a year from kEarliestCalendarYear to kLatestCalendarYear; nothing otherwise.
std::optional<CalendarTime> ParseLocalIso(std::string_view text);
// Why ParseLocalIso refuses the text, for a message; empty when it accepts it.
std::string LocalIsoProblem(std::string_view text);

}  // namespace engine
