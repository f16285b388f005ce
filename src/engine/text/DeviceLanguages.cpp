/*
 * Collects the user's languages into one colon-separated string, from the browser or from the
 * environment, then splits it into a list. Entries keep the platform's spelling, such as
 * "de_AT.UTF-8", and duplicates stay.
 */
#include "engine/text/DeviceLanguages.h"

#include <cstdlib>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(char*, hotel_navigator_languages, (), {
    var list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
    var text = list.join(":");
    var size = lengthBytesUTF8(text) + 1;
    var pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
});
// clang-format on
#endif

std::vector<std::string> DevicePreferredLanguages() {
    std::string joined;
#ifdef __EMSCRIPTEN__
    if (char* languages = hotel_navigator_languages()) {
        // The script function allocated the text with _malloc, so it is copied here and then
        // freed.
        joined = languages;
        std::free(languages);
    }
#else
    // LANGUAGE is a list and only counts with a locale set, as gettext has it.
    const char* all = std::getenv("LC_ALL");
    const char* messages = std::getenv("LC_MESSAGES");
    const char* lang = std::getenv("LANG");
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr && *list != '\0') joined = list;
    // Stronger settings come first: LC_ALL "de_AT.UTF-8" and LANG "fr_FR.UTF-8" give
    // "de_AT.UTF-8:fr_FR.UTF-8".
    for (const char* single : {all, messages, lang})
        if (single != nullptr && *single != '\0') joined += std::string(joined.empty() ? "" : ":") + single;
#endif
    std::vector<std::string> preferred;
    std::stringstream parts(joined);
    // Empty parts are dropped, so "de::fr" gives two languages and an empty string gives none.
    for (std::string part; std::getline(parts, part, ':');)
        if (!part.empty()) preferred.push_back(part);
    return preferred;
}

}  // namespace engine
