/*
 * Fills numbered places in a text pattern and reports which numbers a pattern uses. Both functions
 * scan from left to right, skip doubled braces first and leave the recognition of a place to
 * PlaceAt, so they agree on what counts as one.
 */
#include "engine/text/TextFormat.h"

namespace engine {

namespace {

// The argument number of a place starting at `at` ("{12}"), and where the place ends; -1 when it
// is not one.
int PlaceAt(std::string_view text, size_t at, size_t& end) {
    if (at >= text.size() || text[at] != '{') return -1;
    size_t i = at + 1;
    int number = 0;
    // At most three digits are read, which keeps the number far from overflow; "{1234}" stops
    // before the 4, finds no closing brace and is not a place.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - at <= 3)
        number = number * 10 + (text[i++] - '0');
    if (i == at + 1 || i >= text.size() || text[i] != '}') return -1;
    end = i + 1;
    return number;
}

}  // namespace

std::string FormatText(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size();) {
        // Doubled braces must be tested before places: "{{0}}" becomes "{0}" and takes no
        // argument.
        if ((pattern[i] == '{' || pattern[i] == '}') && i + 1 < pattern.size() &&
            pattern[i + 1] == pattern[i]) {
            out += pattern[i];
            i += 2;
            continue;
        }
        size_t end = 0;
        const int number = PlaceAt(pattern, i, end);
        if (number >= 0 && static_cast<size_t>(number) < arguments.size()) {
            out += arguments[static_cast<size_t>(number)];
            i = end;
            continue;
        }
        // When a place has no argument, just its opening brace is copied here; the following
        // passes copy the rest.
        out += pattern[i++];
    }
    return out;
}

std::set<int> TextArguments(std::string_view pattern) {
    std::set<int> found;
    for (size_t i = 0; i < pattern.size();) {
        if ((pattern[i] == '{' || pattern[i] == '}') && i + 1 < pattern.size() &&
            pattern[i + 1] == pattern[i]) {
            i += 2;
            continue;
        }
        size_t end = 0;
        const int number = PlaceAt(pattern, i, end);
        if (number >= 0) {
            found.insert(number);
            i = end;
        } else {
            ++i;
        }
    }
    return found;
}

}  // namespace engine
