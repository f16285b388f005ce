/*
 * Picks which of two numbered save copies to continue from, and parses the stored numbers it
 * compares.
 */
#include "engine/prefs/SaveCopies.h"

#include <charconv>

namespace engine {

NewerCopy ChooseNewerCopy(const std::optional<SaveCopy>& primary, const std::optional<SaveCopy>& secondary) {
    if (!primary && !secondary) return NewerCopy::None;
    if (!secondary) return NewerCopy::Primary;
    if (!primary) return NewerCopy::Secondary;
    return secondary->sequence > primary->sequence ? NewerCopy::Secondary : NewerCopy::Primary;
}

std::uint64_t ParseSequence(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters void the whole number: "12a" parses as 12 but stops early, so it gives
    // 0, as overflow does.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace engine
