/*
 * Holds one string table per language code and turns keys into texts. Lookups try the language in
 * use, then the fallback, and end with the key itself. Choosing a language only returns a code;
 * SetLanguage makes the switch, raises the revision and tells listeners.
 */
#include "engine/text/Localization.h"

#include <algorithm>
#include <cctype>

#include "engine/text/TextFormat.h"

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string PrimaryOf(std::string_view tag) {
    // Expects hyphens, so a locale name must pass through LanguageTagOf first. Without a hyphen,
    // find gives npos and min turns that into the whole length.
    return Lower(tag.substr(0, std::min(tag.find('-'), tag.size())));
}

}  // namespace

std::string LanguageTagOf(std::string_view locale) {
    // Cutting comes before the test for "C", so "C.UTF-8" also ends up empty; "de_AT@euro" becomes
    // "de-AT".
    locale = locale.substr(0, std::min(locale.find_first_of(".@"), locale.size()));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::string tag(locale);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

void Localization::LoadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the load order repeatable. A file that throws
    // leaves the languages before it loaded.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) AddLanguage(file.stem().string(), StringTable::ReadFile(file));
}

void Localization::AddLanguage(std::string language, StringTable table) {
    // A table already held under this code is replaced. The revision rises even if the language is
    // not in use, as its texts may serve as the fallback; no event is raised.
    _tables[std::move(language)] = std::move(table);
    ++_revision;
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> languages;
    if (_tables.count(kFallback) != 0) languages.emplace_back(kFallback);
    for (const auto& [language, table] : _tables)
        if (language != kFallback) languages.push_back(language);
    return languages;
}

const StringTable* Localization::Table(std::string_view language) const {
    auto found = _tables.find(language);
    return found == _tables.end() ? nullptr : &found->second;
}

std::string Localization::LanguageName(std::string_view language) const {
    const StringTable* table = Table(language);
    const TextEntry* name = table != nullptr ? table->Find(kNameKey) : nullptr;
    return name != nullptr ? name->text : std::string(language);
}

bool Localization::SetLanguage(std::string_view language) {
    if (Table(language) == nullptr) return false;
    // Choosing the current language again succeeds without an event or a new revision.
    if (_language == language) return true;
    _language = std::string(language);
    ++_revision;
    // Raised last, so listeners already read the new language and revision.
    LANGUAGE_CHANGED.Raise();
    return true;
}

std::string Localization::ChooseLanguage(const std::vector<std::string>& preferred) const {
    // The order of preference outranks exactness: with tables "en" and "pt-BR", the wishes
    // "pt-PT", "en" give "pt-BR", since the first wish is tried both ways before the second.
    for (const std::string& wanted : preferred) {
        const std::string tag = LanguageTagOf(wanted);
        if (tag.empty()) continue;
        for (const auto& [language, table] : _tables)
            if (Lower(language) == Lower(tag)) return language;
        for (const std::string& language : Languages())
            if (PrimaryOf(language) == PrimaryOf(tag)) return language;
    }
    return std::string(kFallback);
}

const TextEntry* Localization::Find(std::string_view key) const {
    for (std::string_view language : {std::string_view(_language), kFallback}) {
        const StringTable* table = Table(language);
        if (const TextEntry* entry = table != nullptr ? table->Find(key) : nullptr) return entry;
    }
    return nullptr;
}

std::string Localization::Text(std::string_view key, const std::vector<std::string>& arguments) const {
    const TextEntry* entry = Find(key);
    // A missing key comes back as it is, without its arguments.
    return entry != nullptr ? FormatText(entry->text, arguments) : std::string(key);
}

std::string Localization::Plural(std::string_view key, int64_t count,
                                 const std::vector<std::string>& arguments) const {
    // The count goes in front: 3 with the argument "Lobby" gives "3", "Lobby", so "{1}" is the
    // first of the caller's arguments.
    std::vector<std::string> all{std::to_string(count)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const TextEntry* entry = Find(key);
    if (entry == nullptr) return std::string(key);
    if (!entry->IsPlural()) return FormatText(entry->text, all);
    auto form = entry->forms.find(PluralOf(_language, count));
    // A table need not spell out each category: a missing form falls back to Other, and without
    // that to the entry's plain text.
    if (form == entry->forms.end()) form = entry->forms.find(PluralCategory::Other);
    return FormatText(form != entry->forms.end() ? form->second : entry->text, all);
}

}  // namespace engine
