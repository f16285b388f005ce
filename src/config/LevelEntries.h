#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace config {

// How a place at level `lvl` reads its per-level array: running values (cleaning time, fees,
// receptionists, speed) come from entry `lvl`; upgrade conditions (progress target, price) come
// from the next entry, or from entry `lvl` itself once the place is at its last level.

inline bool IsMaxLevel(int lvl, std::size_t count) {
    return lvl >= 0 && static_cast<std::size_t>(lvl) + 1 >= count;
}

// The entry index whose upgrade conditions apply at `lvl`.
inline std::size_t NextLevelIndex(int lvl, std::size_t count) {
    if (lvl < 0) throw std::out_of_range("level " + std::to_string(lvl) + " is negative");
    return IsMaxLevel(lvl, count) ? static_cast<std::size_t>(lvl) : static_cast<std::size_t>(lvl) + 1;
}

// Throws std::out_of_range when `lvl` has no entry.
template <class Lvl>
const Lvl& RunningLevelEntry(const std::vector<Lvl>& lvls, int lvl) {
    if (lvl < 0) throw std::out_of_range("level " + std::to_string(lvl) + " is negative");
    return lvls.at(static_cast<std::size_t>(lvl));
}

// Throws std::out_of_range when `lvl` has no entry.
template <class Lvl>
const Lvl& UpgradeLevelEntry(const std::vector<Lvl>& lvls, int lvl) {
    return lvls.at(NextLevelIndex(lvl, lvls.size()));
}

}  // namespace config
