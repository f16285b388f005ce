/*
 * Checks the content validator from the outside, one broken rule per test case. Each case copies
 * the shipped content to a temporary directory, edits one language's table there, runs the
 * program's validate command on the copy and searches its output for the expected line. The cases
 * share no files, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/content/JsonFile.h"
#include "support/Process.h"
#include "support/TempDir.h"

// The string tables' rules, each broken once in a copy of the shipped content: `hotel validate`
// names the language's file, the key and the problem, and fails.
namespace scenarios {
namespace {

namespace fs = std::filesystem;

// One case: breakIt edits the parsed table in place, and report is the text that the validator's
// output must contain.
struct TextRule {
    std::string name;
    std::string file;  // under text/
    std::function<void(engine::Json&)> breakIt;
    std::string report;
};

std::vector<TextRule> TextRules() {
    return {
        {"AMissingKey", "de.json", [](engine::Json& table) { table.erase("settings.music"); },
         "text/de.json: settings.music: the key is missing"},
        {"AWrongArgument", "fr.json", [](engine::Json& table) { table["upgrade.title"] = "Niveau {1}"; },
         "text/fr.json: upgrade.title: uses the arguments {1} where English uses {0}"},
        {"AMissingPluralForm", "ru.json", [](engine::Json& table) { table["guests.count"].erase("few"); },
         "text/ru.json: guests.count: the plural form \"few\" is missing"},
        {"ATextTooWide", "es.json",
         [](engine::Json& table) {
             table["settings.title"] = "AJUSTES DEL JUEGO PARA TODOS LOS JUGADORES DEL HOTEL";
         },
         "text/es.json: settings.title: \"AJUSTES DEL JUEGO PARA TODOS LOS JUGADORES DEL HOTEL\" is too wide "
         "for "
         "scenes/Boot.json: /Game/HudCanvas/SettingsHud/Card/Title/Text"},
        {"AGlyphTheFontLacks", "tr.json", [](engine::Json& table) { table["hud.shop"] = "店"; },
         "text/tr.json: hud.shop: the font has no glyph for U+5E97"},
    };
}

// The name alone identifies a case in a failure message; the function member has no readable form.
void PrintTo(const TextRule& rule, std::ostream* out) {
    *out << rule.name;
}

class StringTableRules : public testing::TestWithParam<TextRule> {};

TEST_P(StringTableRules, AreReportedByValidate) {
    testsupport::TempDir content("hotel-content");
    // The whole tree is copied because the validator checks a content directory, and the shipped
    // files must stay unchanged.
    fs::copy(HOTEL_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
    const fs::path file = fs::path(content.Path()) / "text" / GetParam().file;
    engine::Json table = engine::ReadJsonFile(file);
    GetParam().breakIt(table);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the validator reads it.
    std::ofstream(file, std::ios::trunc) << table.dump(1);

    const testsupport::ProcessResult run =
        testsupport::RunProcess(HOTEL_BINARY, {"validate", content.Path()});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    // Both streams are joined, so the test does not depend on which of them carries the report.
    const std::string report = run.out + run.err;
    EXPECT_NE(report.find(GetParam().report), std::string::npos)
        << "expected: " << GetParam().report << "\nreport:\n"
        << report;
}

// The rule's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(OneBrokenEach, StringTableRules, testing::ValuesIn(TextRules()),
                         [](const testing::TestParamInfo<TextRule>& info) { return info.param.name; });

}  // namespace
}  // namespace scenarios
