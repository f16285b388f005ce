#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One copy of the whole save as a slot keeps it, numbered by the commit that wrote it: the browser
// keeps two (local storage and IndexedDB), each written by every commit, and either may lag the
// other after the browser was killed.
struct SaveCopy {
    std::uint64_t sequence = 0;  // 0: written before copies were numbered
    std::string text;
};

// Which of the two copies a start continues from.
enum class NewerCopy { None, Primary, Secondary };

// The copy with the higher number; on a tie the primary one. The primary copy (local storage) is
// written first and its number after its text, so a primary whose number lags its text holds the
// newer save of the two on a tie.
NewerCopy ChooseNewerCopy(const std::optional<SaveCopy>& primary, const std::optional<SaveCopy>& secondary);

// A stored sequence number; an absent or unreadable one reads as 0.
std::uint64_t ParseSequence(std::string_view text);

}  // namespace engine
