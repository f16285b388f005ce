/*
 * Picks the plural category whose form suits a whole number in a language, and converts categories
 * to and from their lowercase names. A language tag is cut to its primary part and compared
 * case-sensitively, so "pt-BR" and "pt" behave alike. PluralOf and UsesPluralCategory each spell
 * out the languages with special rules, so a language added to one needs the matching change in
 * the other.
 */
#include "engine/text/Plural.h"

namespace engine {

namespace {

std::string_view PrimaryTag(std::string_view language) {
    const size_t cut = language.find_first_of("-_");
    return cut == std::string_view::npos ? language : language.substr(0, cut);
}

PluralCategory Russian(uint64_t n) {
    // The last digit decides, except that 11 to 14 go to Many: 21 gives One and 22 gives Few,
    // while 11, 12 and 111 give Many.
    if (n % 10 == 1 && n % 100 != 11) return PluralCategory::One;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return PluralCategory::Few;
    return PluralCategory::Many;
}

}  // namespace

std::string_view PluralCategoryName(PluralCategory category) {
    switch (category) {
        case PluralCategory::Zero:
            return "zero";
        case PluralCategory::One:
            return "one";
        case PluralCategory::Two:
            return "two";
        case PluralCategory::Few:
            return "few";
        case PluralCategory::Many:
            return "many";
        case PluralCategory::Other:
            return "other";
    }
    return "other";
}

std::optional<PluralCategory> PluralCategoryNamed(std::string_view name) {
    for (PluralCategory category : kPluralCategories)
        if (PluralCategoryName(category) == name) return category;
    return std::nullopt;
}

PluralCategory PluralOf(std::string_view language, int64_t count) {
    // Negating after the cast keeps the smallest int64_t well defined, since unsigned subtraction
    // wraps to its magnitude; -3 is counted as 3.
    const uint64_t n = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    const std::string_view primary = PrimaryTag(language);
    // French and Brazilian Portuguese count zero as singular ("0 client", "0 hóspede").
    if (primary == "fr" || primary == "pt") return n <= 1 ? PluralCategory::One : PluralCategory::Other;
    if (primary == "ru" || primary == "uk") return Russian(n);
    return n == 1 ? PluralCategory::One : PluralCategory::Other;
}

bool UsesPluralCategory(std::string_view language, PluralCategory category) {
    const std::string_view primary = PrimaryTag(language);
    switch (category) {
        case PluralCategory::One:
            return true;
        case PluralCategory::Few:
        case PluralCategory::Many:
            return primary == "ru" || primary == "uk";
        case PluralCategory::Other:
            return primary != "ru" && primary != "uk";
        case PluralCategory::Zero:
        case PluralCategory::Two:
            return false;
    }
    return false;
}

}  // namespace engine
