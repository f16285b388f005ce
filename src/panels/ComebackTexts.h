#pragma once

#include <string_view>

// What the welcome-back and daily reward panels say to the player, in one place.
namespace ui::comeback_texts {

inline constexpr std::string_view kAwayPrefix = "You were away ";
inline constexpr std::string_view kAwayCapped = " (up to ";  // + the cap + kAwayCappedEnd
inline constexpr std::string_view kAwayCappedEnd = " counts)";
inline constexpr std::string_view kCollect = "COLLECT";
inline constexpr std::string_view kNothingToCollect = "OK";
inline constexpr std::string_view kDouble = "×2 with an advert";
inline constexpr std::string_view kStaffEarned = "Your staff kept the hotel running";
inline constexpr std::string_view kHireReceptionist = "Hire a receptionist to earn while you are away";
inline constexpr std::string_view kHireCleaner = "Hire a cleaner to earn while you are away";
inline constexpr std::string_view kStaffWouldHaveEarned = "Staff would have earned ";

inline constexpr std::string_view kDayPrefix = "DAY ";
inline constexpr std::string_view kClaim = "CLAIM";
inline constexpr std::string_view kComeBackTomorrow = "COME BACK TOMORROW";
inline constexpr std::string_view kDailyInfo = "Come back every day: miss one and the week starts over";

}  // namespace ui::comeback_texts
