/*
 * Converts calendar moments to fixed-width UTC text and back, and uses that text to keep the last
 * played moment in the preferences store. SecondsAway only reads the stamp, while Stamp moves it
 * up to now, so the away time has to be read before stamping or the gap is lost.
 */
#include "config/AwayClock.h"

#include <chrono>
#include <cstdio>

#include "config/SaveKeys.h"
#include "core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace config {
namespace {

using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;

}  // namespace

std::string FormatUtcIso(engine::CalendarTime time) {
    // Rounding down, not toward zero, keeps the time of day non-negative before 1970 too: one
    // second before the epoch gives the day 1969-12-31 and the clock 23:59:59.
    const auto whole = std::chrono::floor<seconds>(time);
    const sys_days day = std::chrono::floor<days>(whole);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss<seconds> clock(whole - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<engine::CalendarTime> ParseUtcIso(std::string_view text) {
    // The length is tested first, so the fixed positions read here and below are all inside the
    // text.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    // Gives -1 at the first character that is not a digit, so signs and spaces fail the range
    // checks below.
    const auto number = [text](std::size_t at, std::size_t length) -> int {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (year < engine::kEarliestCalendarYear || year > engine::kLatestCalendarYear) return std::nullopt;
    // Month and day must be at least 1 before the casts to unsigned below, where -1 would turn
    // into a huge number.
    if (month < 1 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Catches what the checks above let through, such as month 13 or 30 February.
    if (!date.ok()) return std::nullopt;
    return engine::CalendarTime(sys_days(date)) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           seconds(second);
}

bool InCalendarYears(engine::CalendarTime time) {
    const std::chrono::year_month_day date(std::chrono::floor<days>(time));
    const int year = static_cast<int>(date.year());
    return year >= engine::kEarliestCalendarYear && year <= engine::kLatestCalendarYear;
}

AwayClock::AwayClock(engine::PrefsStore& store, const engine::CalendarClock& clock)
    : _store(store), _clock(clock) {}

// An empty text means no stamp and passes silently; only text that fails to parse is logged.
std::optional<engine::CalendarTime> AwayClock::LoadStamp() const {
    const std::string text = _store.GetString(keys::kLastPlayedUtc);
    if (text.empty()) return std::nullopt;
    const auto stamp = ParseUtcIso(text);
    if (!stamp) core::Log::Warning(std::string(kLogUnreadable) + "\"" + text + "\"; counting from now");
    return stamp;
}

double AwayClock::SecondsAway() const {
    const engine::CalendarTime now = _clock.Now();
    const auto stamp = LoadStamp();
    // The stamp holds whole seconds but now keeps its fraction: a stamp of 07:00:00 read at
    // 07:00:10.5 gives 10.5.
    if (!stamp || !InCalendarYears(now) || now <= *stamp) return 0;
    return std::chrono::duration<double>(now - *stamp).count();
}

void AwayClock::Stamp() {
    const engine::CalendarTime now = _clock.Now();
    if (!InCalendarYears(now)) return;
    const std::string text = _store.GetString(keys::kLastPlayedUtc);
    const auto stamp = ParseUtcIso(text);
    // Now is cut to whole seconds to match the stored form: with a stamp of 07:00:05, a call at
    // 07:00:05.9 writes nothing. A missing or unreadable stamp does not block the write and is
    // replaced.
    if (stamp && *stamp >= std::chrono::floor<seconds>(now)) return;
    _store.SetString(keys::kLastPlayedUtc, FormatUtcIso(now));
    _store.Save();
}

}  // namespace config
