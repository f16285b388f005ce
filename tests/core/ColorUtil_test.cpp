/*
 * Checks the conversion between colour channels from 0 to 1 and hex text in both directions, and
 * the tag that wraps text in a colour.
 */
#include "core/ColorUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ColorStringWrapsTextInAColorTag, UsesUpperCaseRRGGBBAA) {
    EXPECT_EQ(core::ColorUtil::ColorString("STRAIGHT", {1, 0, 0, 1}), "<color=#FF0000FF>STRAIGHT</color>");
    EXPECT_EQ(core::ColorUtil::ColorString("ok", {0, 1, 0, 1}), "<color=#00FF00FF>ok</color>");
}

TEST(ColorStringClampsAndRoundsChannels, MatchesTheTable) {
    struct Case {
        glm::vec4 rgba;
        const char* hex;
    };
    // Channels are clamped to 0 to 1, scaled by 255 and rounded: 2.0 gives FF, -1.0 gives 00, and
    // 0.5 gives 127.5, which becomes 128, or 80 in hex.
    const Case cases[] = {
        {{2.0f, -1.0f, 0.5f, 1.0f}, "FF0080FF"},
        {{0.2f, 0.4f, 0.6f, 0.8f}, "336699CC"},
        {{0.0f, 0.658824f, 1.0f, 0.0f}, "00A8FF00"},
    };
    for (const Case& c : cases) EXPECT_EQ(core::ColorUtil::HexRGBA(c.rgba), c.hex);
}

TEST(HtmlColorsParse, AcceptsShortAndLongFormsWithOptionalAlpha) {
    struct Case {
        const char* html;
        const char* hexBack;
    };
    // In the short forms each digit is doubled, so F80 reads as FF8800, and a missing alpha
    // becomes FF.
    const Case cases[] = {
        {"#00A8FF", "00A8FFFF"}, {"#00a8ff80", "00A8FF80"}, {"#F80", "FF8800FF"}, {"#F808", "FF880088"}};
    for (const Case& c : cases) {
        const auto color = core::ColorUtil::TryParseHtmlColor(c.html);
        ASSERT_TRUE(color.has_value()) << c.html;
        EXPECT_EQ(core::ColorUtil::HexRGBA(*color), c.hexBack) << c.html;
    }
}

TEST(HtmlColorsParse, RejectsMalformedTextWithAClearError) {
    // Hash sign, length and digits are broken in turn, for example with five or nine digits or a
    // G.
    for (const char* bad : {"", "00A8FF", "#", "#00A8F", "#00A8FG", "#00A8FF000"}) {
        EXPECT_FALSE(core::ColorUtil::TryParseHtmlColor(bad).has_value()) << bad;
    }
    try {
        core::ColorUtil::ParseHtmlColor("#12345");
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("#12345"), std::string::npos);
    }
}

}  // namespace
