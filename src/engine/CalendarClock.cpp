/*
 * Turns calendar moments into local date-time text and back. Both directions use the device's time
 * zone, so one text can mean different moments on two devices. Parsing checks shape, year, field
 * ranges and lastly whether the moment exists, and gives nothing at the first failure; the message
 * for a refused text parses it again and then looks at the year alone.
 */
#include "engine/CalendarClock.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace engine {

std::string FormatLocalIso(CalendarTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

namespace {

// The year of a text shaped like a date-time, if it is one.
std::optional<int> YearOf(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    const std::string copy(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char separator = 0;
    int consumed = 0;
    // %n is not counted in the result, hence 7. Comparing consumed with 19 refuses leftovers:
    // "2026-3-01T08:00:00x" fills all seven fields but stops after 18 characters.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &year, &month, &day, &separator, &hour,
                    &minute, &second, &consumed) != 7 ||
        consumed != 19) {
        return std::nullopt;
    }
    return year;
}

}  // namespace

std::string LocalIsoProblem(std::string_view text) {
    if (ParseLocalIso(text)) return {};
    // Only a year out of range gets its own message, so 2500 is named while 31 February gets the
    // general one.
    if (const auto year = YearOf(text);
        year && (*year < kEarliestCalendarYear || *year > kLatestCalendarYear)) {
        return "the year must be from " + std::to_string(kEarliestCalendarYear) + " to " +
               std::to_string(kLatestCalendarYear) + ", not " + std::to_string(*year);
    }
    return "not a local date-time such as 2026-03-01T08:00:00";
}

std::optional<CalendarTime> ParseLocalIso(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    const std::string copy(text);
    int year, month, day, hour, minute, second;
    char separator;
    int consumed = 0;
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &year, &month, &day, &separator, &hour,
                    &minute, &second, &consumed) != 7 ||
        consumed != 19 || (separator != 'T' && separator != ' ')) {
        return std::nullopt;
    }
    // Outside these years the clock's arithmetic would overflow (or nearly): the text is refused.
    if (year < kEarliestCalendarYear || year > kLatestCalendarYear) return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Lets mktime decide whether daylight saving applies; a fixed 0 would move summer times by an
    // hour and the comparison below would refuse them.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime quietly moves impossible dates (31 February, 25:00) to real ones; refuse those.
    if (local.tm_year != year - 1900 || local.tm_mon != month - 1 || local.tm_mday != day ||
        local.tm_hour != hour || local.tm_min != minute || local.tm_sec != second) {
        // Times in the hour skipped when daylight saving starts end here too.
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace engine
