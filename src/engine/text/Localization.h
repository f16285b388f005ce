#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/text/StringTable.h"

namespace engine {

// The player-facing texts of every language the content ships and the one in use. A key missing
// from the language in use is taken from English, then shown as the key itself, so a gap shows
// instead of an empty label (the content check finds gaps before they ship).
class Localization {
public:
    static constexpr std::string_view kFallback = "en";
    static constexpr std::string_view kNameKey = "language.name";  // each language's own name

    // Every <language>.json of the folder (content/text). Throws ContentError for a broken file;
    // a missing folder leaves only the keys themselves.
    void LoadFolder(const std::filesystem::path& folder);
    void AddLanguage(std::string language, StringTable table);

    // Language codes, English first, then in file-name order.
    std::vector<std::string> Languages() const;
    const StringTable* Table(std::string_view language) const;
    const std::string& Language() const { return _language; }
    std::string LanguageName(std::string_view language) const;

    // Switches the texts; an unknown language is refused (false). Raises LANGUAGE_CHANGED.
    bool SetLanguage(std::string_view language);
    // The first of the device's preferred languages ("pt_BR.UTF-8", "de-AT", "fr") that the
    // content has, exactly or by its main language; English when none.
    std::string ChooseLanguage(const std::vector<std::string>& preferred) const;

    std::string Text(std::string_view key, const std::vector<std::string>& arguments = {}) const;
    // A text that shows a number: the form of the number's plural category, with the number as
    // "{0}" and the other arguments from "{1}" on.
    std::string Plural(std::string_view key, int64_t count,
                       const std::vector<std::string>& arguments = {}) const;

    // Changes with every switch of language, so a label can tell that its text is stale.
    uint64_t Revision() const { return _revision; }

    Event<> LANGUAGE_CHANGED;

private:
    const TextEntry* Find(std::string_view key) const;

    std::map<std::string, StringTable, std::less<>> _tables;
    std::string _language{kFallback};
    uint64_t _revision = 1;
};

// Normalises a locale name to a language tag: "pt_BR.UTF-8" → "pt-BR", "C" → "".
std::string LanguageTagOf(std::string_view locale);

}  // namespace engine
