/*
 * Checks how texts are chosen and filled in: plural categories, placeholders, language tables with
 * their fallback, and the reading of string tables. The free functions are tested alone first; the
 * fixture then builds a Localization with an English and a Russian table and looks texts up
 * through it. The last test loads the real content folder instead of tables written in the code.
 */
#include "engine/text/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/ContentError.h"
#include "engine/text/LocalText.h"
#include "engine/text/Plural.h"
#include "engine/text/TextFormat.h"

namespace engine {
namespace {

struct PluralCase {
    const char* language;
    int64_t count;
    PluralCategory expected;
};

TEST(PluralRules, PickEachLanguagesFormOfAWholeNumber) {
    // Russian goes by the final digits: 21 ends in 1 and takes One, while 11 and 111 end in 11 and
    // take Many; 24 takes Few but 12 takes Many. French and Brazilian Portuguese count 0 as One.
    // The unknown "xx" gets One for 1 and Other for 3.
    const PluralCase cases[] = {
        {"en", 0, PluralCategory::Other},    {"en", 1, PluralCategory::One},
        {"en", 2, PluralCategory::Other},    {"de", 1, PluralCategory::One},
        {"tr", 5, PluralCategory::Other},    {"es", 1, PluralCategory::One},
        {"fr", 0, PluralCategory::One},      {"fr", 1, PluralCategory::One},
        {"fr", 2, PluralCategory::Other},    {"pt-BR", 0, PluralCategory::One},
        {"pt-BR", 2, PluralCategory::Other}, {"ru", 1, PluralCategory::One},
        {"ru", 21, PluralCategory::One},     {"ru", 11, PluralCategory::Many},
        {"ru", 2, PluralCategory::Few},      {"ru", 24, PluralCategory::Few},
        {"ru", 12, PluralCategory::Many},    {"ru", 5, PluralCategory::Many},
        {"ru", 0, PluralCategory::Many},     {"ru", 111, PluralCategory::Many},
        {"xx", 1, PluralCategory::One},      {"xx", 3, PluralCategory::Other},
    };
    for (const PluralCase& c : cases)
        EXPECT_EQ(PluralOf(c.language, c.count), c.expected) << c.language << " " << c.count;
}

TEST(TextFormatting, PutsArgumentsInTheirPlacesAndLeavesTheRest) {
    EXPECT_EQ(FormatText("LEVEL {0}", {"3"}), "LEVEL 3");
    EXPECT_EQ(FormatText("{1} before {0}", {"a", "b"}), "b before a");
    EXPECT_EQ(FormatText("{0}{0}", {"x"}), "xx");
    // A placeholder without an argument stays in the text as written.
    EXPECT_EQ(FormatText("missing {1}", {"a"}), "missing {1}");
    // Doubled braces come out as single literal ones, and an opening brace that is never closed is
    // copied unchanged. An escaped number is therefore not an argument, which is why the set below
    // lacks 1.
    EXPECT_EQ(FormatText("{{0}} {0", {"a"}), "{0} {0");
    EXPECT_EQ(TextArguments("{0} and {2}, {{1}}"), (std::set<int>{0, 2}));
}

// Each test gets a fresh fixture, so a language switched or added in one does not reach the next.
// English is in use at the start. The Russian table lacks "only.en" on purpose, so that the
// fallback can be seen.
class Texts : public ::testing::Test {
protected:
    Texts() {
        texts.AddLanguage("en",
                          StringTable::Read(ParseJson(R"({"language.name": "English", "hello": "Hello {0}",
            "guests": {"one": "{0} guest", "other": "{0} guests"}, "only.en": "English only"})"),
                                            "en.json"));
        texts.AddLanguage("ru",
                          StringTable::Read(ParseJson(R"({"language.name": "Русский", "hello": "Привет {0}",
            "guests": {"one": "{0} гость", "few": "{0} гостя", "many": "{0} гостей"}})"),
                                            "ru.json"));
    }
    Localization texts;
};

TEST_F(Texts, LookUpInTheLanguageInUseThenInEnglishThenShowTheKey) {
    EXPECT_EQ(texts.Text("hello", {"Ana"}), "Hello Ana");
    ASSERT_TRUE(texts.SetLanguage("ru"));
    EXPECT_EQ(texts.Text("hello", {"Ana"}), "Привет Ana");
    EXPECT_EQ(texts.Text("only.en"), "English only");
    EXPECT_EQ(texts.Text("no.such.key"), "no.such.key");
    // A language without a table is refused, and the one in use stays.
    EXPECT_FALSE(texts.SetLanguage("xx"));
    EXPECT_EQ(texts.Language(), "ru");
}

TEST_F(Texts, ShowNumbersInTheLanguagesPluralForms) {
    EXPECT_EQ(texts.Plural("guests", 1), "1 guest");
    EXPECT_EQ(texts.Plural("guests", 7), "7 guests");
    texts.SetLanguage("ru");
    EXPECT_EQ(texts.Plural("guests", 1), "1 гость");
    EXPECT_EQ(texts.Plural("guests", 3), "3 гостя");
    // 11 ends in 1 but takes the "many" form; its entry comes from the Russian table, which has no
    // "other" form at all.
    EXPECT_EQ(texts.Plural("guests", 11), "11 гостей");
}

TEST_F(Texts, ASwitchIsToldAndChangesTheRevision) {
    int told = 0;
    // The listener refers to a local of this test, so no switch may follow once the test body has
    // ended.
    texts.LANGUAGE_CHANGED.Add([&] { ++told; });
    const uint64_t before = texts.Revision();
    texts.SetLanguage("ru");
    // Setting the language already in use tells nobody.
    texts.SetLanguage("ru");
    EXPECT_EQ(told, 1);
    EXPECT_NE(texts.Revision(), before);
    EXPECT_EQ(texts.LanguageName("ru"), "Русский");
}

TEST_F(Texts, ChooseTheDevicesFirstLanguageTheContentHas) {
    // Region and encoding are ignored when no closer table exists, so "ru_RU.UTF-8" finds "ru".
    // The list is tried in order: "C" and "ja-JP" lead nowhere and "ru-UA" wins, while "en-GB"
    // beats a later exact "ru". With no match or an empty list the answer is "en".
    EXPECT_EQ(texts.ChooseLanguage({"ru_RU.UTF-8"}), "ru");
    EXPECT_EQ(texts.ChooseLanguage({"C", "ja-JP", "ru-UA"}), "ru");
    EXPECT_EQ(texts.ChooseLanguage({"en-GB", "ru"}), "en");
    EXPECT_EQ(texts.ChooseLanguage({"ja"}), "en");
    EXPECT_EQ(texts.ChooseLanguage({}), "en");
    EXPECT_EQ(LanguageTagOf("pt_BR.UTF-8"), "pt-BR");
    EXPECT_EQ(LanguageTagOf("POSIX"), "");
}

TEST_F(Texts, ALocalTextPutsKeyArgumentsIntoWordsOfTheSameLanguage) {
    texts.AddLanguage(
        "de", StringTable::Read(ParseJson(R"({"hello": "Hallo {0}", "only.en": "nur Deutsch"})"), "de.json"));
    // The argument is kept as a key and looked up only in In, so the same object gives a different
    // word after the switch. An argument resolved on construction would stay English inside the
    // German sentence.
    const LocalText text{"hello", {LocalText::KeyArgument("only.en")}};
    EXPECT_EQ(text.In(texts), "Hello English only");
    texts.SetLanguage("de");
    EXPECT_EQ(text.In(texts), "Hallo nur Deutsch");
}

TEST(StringTableFile, NamesTheKeyOfAValueItCannotRead) {
    // All four are valid JSON but no valid table: a number as text, an unknown plural category, a
    // plural form that is not a string, and an array at the root.
    const char* broken[] = {R"({"a": 3})", R"({"a": {"several": "x"}})", R"({"a": {"one": 1}})", R"(["a"])"};
    for (const char* text : broken) {
        try {
            StringTable::Read(ParseJson(text), "xx.json");
            // Reached only if Read accepted the broken table.
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("xx.json"), std::string::npos) << error.what();
        }
    }
}

TEST(GameTexts, EveryLanguageOfTheContentLoads) {
    Localization texts;
    texts.LoadFolder(std::filesystem::path(HOTEL_CONTENT_DIR) / "text");
    const auto languages = texts.Languages();
    // An assertion that stops the test, since front() on an empty list would be undefined. Six is
    // English plus the five named below.
    ASSERT_GE(languages.size(), 6u);
    EXPECT_EQ(languages.front(), "en");
    for (const char* wanted : {"es", "pt-BR", "de", "fr", "tr"})
        EXPECT_NE(texts.Table(wanted), nullptr) << wanted;
}

}  // namespace
}  // namespace engine
