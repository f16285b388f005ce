/*
 * Checks how marked-up text is cut into runs and how UTF-8 is decoded. Describe turns the runs
 * into one short string, so that a whole table of inputs can be compared at a glance. Colour
 * values and code points are checked separately, as that string does not show them.
 */
#include "render/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace render {
namespace {

const glm::vec4 kWhite{1.0f};

// Runs are joined with "|", a line break shows as \n, a sprite in brackets, and (b) and (c) mark
// bold and any colour but white. Which colour it is does not show, so two different ones both read
// (c).
std::string Describe(const std::vector<TextRun>& runs) {
    std::string text;
    for (const TextRun& run : runs) {
        if (!text.empty()) text += "|";
        if (run.lineBreak) text += "\\n";
        if (!run.sprite.empty()) text += "[" + run.sprite + "]";
        text += run.text;
        if (run.bold) text += "(b)";
        if (run.color != kWhite) text += "(c)";
    }
    return text;
}

TEST(RichText, SplitsTextAtTheTagsTheGameUses) {
    struct Case {
        std::string text;
        std::string runs;
    };
    // In the nested case c is still coloured after the inner tag closes, because closing returns
    // to the outer colour and not to the base one. A closing tag without an opening one is
    // dropped.
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"<sprite=\"CashIcon\" index=0> 60", "[CashIcon]| 60"},
        {"<sprite name=\"ClockIcon\"> 5s", "[ClockIcon]| 5s"},
        {"LVL <color=#FF0000FF>2</color>!", "LVL |2(c)|!"},
        {"<color=#00FF00>a<color=#0000FF>b</color>c</color>", "a(c)|b(c)|c(c)"},
        {"<b>BIG</b> small", "BIG(b)| small"},
        {"one\ntwo", "one|\\ntwo"},
        {"end\n", "end|\\n"},
        // Unknown or broken tags stay as written.
        {"a<b", "a<b"},
        {"<i>x</i>", "<i>x</i>"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"</color>x", "x"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Describe(ParseRichText(test.text, kWhite, false)), test.runs) << test.text;
    }
}

TEST(RichText, ReadsColoursWithAndWithoutAlpha) {
    const auto runs = ParseRichText("<color=#33669980>a</color><color=#FFFFFF>b</color>", kWhite, false);
    ASSERT_EQ(runs.size(), 2u);
    // Each pair of hex digits is divided by 255: 33 is 51, giving 0.2, and 80 is 128. Without a
    // fourth pair the colour is opaque.
    EXPECT_NEAR(runs[0].color.r, 0.2f, 1e-3f);
    EXPECT_NEAR(runs[0].color.g, 0.4f, 1e-3f);
    EXPECT_NEAR(runs[0].color.b, 0.6f, 1e-3f);
    EXPECT_NEAR(runs[0].color.a, 128.0f / 255.0f, 1e-3f);
    EXPECT_EQ(runs[1].color, glm::vec4(1.0f));
}

TEST(RichText, DecodesUtf8AndSurvivesBrokenBytes) {
    struct Case {
        std::string text;
        std::vector<char32_t> codes;
    };
    // Broken bytes become U+FFFD. In the case with the bad continuation byte, the 0x28 is not
    // swallowed with the lead byte before it but decoded again as an opening bracket.
    const std::vector<Case> cases = {
        {"A\xC3\xA9", {U'A', 0xE9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xC3", {0xFFFD}},                        // cut short at the end
        {"\xE2\x28\xA1", {0xFFFD, U'(', 0xFFFD}},  // a bad continuation byte
        {"\xFF"
         "a",
         {0xFFFD, U'a'}},
    };
    for (const Case& test : cases) {
        std::vector<char32_t> codes;
        // NextCodepoint moves the index forward itself. It must advance by at least one byte even
        // on broken input, or this loop would never end.
        for (size_t index = 0; index < test.text.size();) codes.push_back(NextCodepoint(test.text, index));
        EXPECT_EQ(codes, test.codes) << test.text;
    }
}

}  // namespace
}  // namespace render
