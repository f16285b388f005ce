#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/text/Plural.h"

namespace engine {

// One player-facing text: a plain one, or one form per plural category where a number is shown.
struct TextEntry {
    std::string text;
    std::map<PluralCategory, std::string> forms;

    bool IsPlural() const { return !forms.empty(); }
};

// The texts of one language: content/text/<language>.json, an object of key → text, where a text
// is a string or an object of plural forms ({"one": "{0} guest", "other": "{0} guests"}).
class StringTable {
public:
    // Throws ContentError naming the file and the key when a value is neither.
    static StringTable Read(const Json& json, const std::string& file);
    static StringTable ReadFile(const std::filesystem::path& file);

    const TextEntry* Find(std::string_view key) const;
    const std::map<std::string, TextEntry, std::less<>>& Entries() const { return _entries; }
    void Set(std::string key, TextEntry entry) { _entries[std::move(key)] = std::move(entry); }

private:
    std::map<std::string, TextEntry, std::less<>> _entries;
};

}  // namespace engine
