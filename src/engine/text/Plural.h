#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The plural categories a language's number forms fall into; most languages use only some.
enum class PluralCategory { Zero, One, Two, Few, Many, Other };
inline constexpr std::array kPluralCategories{PluralCategory::Zero, PluralCategory::One,
                                              PluralCategory::Two,  PluralCategory::Few,
                                              PluralCategory::Many, PluralCategory::Other};

std::string_view PluralCategoryName(PluralCategory category);
std::optional<PluralCategory> PluralCategoryNamed(std::string_view name);

// The category of a whole number in a language ("en", "pt-BR", "ru"…; the region is ignored);
// a language the game does not know counts as English.
PluralCategory PluralOf(std::string_view language, int64_t count);

// Whether a language's whole numbers ever fall into a category: a table of that language must
// give the form of each category it uses.
bool UsesPluralCategory(std::string_view language, PluralCategory category);

}  // namespace engine
