#pragma once

#include <string_view>

// What the welcome-back and daily reward panels say to the player: keys of the string tables.
namespace ui::comeback_texts {

inline constexpr std::string_view kAway = "away.time";               // {0}: the time away
inline constexpr std::string_view kAwayCapped = "away.time_capped";  // {0}: the time away, {1}: the cap
inline constexpr std::string_view kCollect = "away.collect";
inline constexpr std::string_view kNothingToCollect = "away.ok";
inline constexpr std::string_view kDouble = "away.double";
inline constexpr std::string_view kStaffEarned = "away.staff_earned";
inline constexpr std::string_view kHireReceptionist = "away.hire_receptionist";
inline constexpr std::string_view kHireCleaner = "away.hire_cleaner";
inline constexpr std::string_view kStaffWouldHaveEarned = "away.staff_would_have_earned";  // {0}: cash

inline constexpr std::string_view kDay = "daily.day";  // {0}: the day's number
inline constexpr std::string_view kClaim = "daily.claim";
inline constexpr std::string_view kComeBackTomorrow = "daily.tomorrow";
inline constexpr std::string_view kDailyInfo = "daily.info";

}  // namespace ui::comeback_texts
