/*
 * Checks icon lookup, font loading, text layout and the primitive meshes by their results, with
 * tolerances where exact positions would depend on the font. The icon and layout tests share one
 * atlas and one font, each built on first use and only read after that, so the tests do not depend
 * on their order. Layout tests send marked-up text through ParseRichText, hand the runs to
 * LayoutText and judge the quads, line count and font size that come back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "render/Font.h"
#include "render/PrimitiveMeshes.h"
#include "render/RichText.h"
#include "render/SpriteAtlas.h"
#include "render/TextLayout.h"

namespace render {
namespace {

// Built on the first call and kept for the whole run, so the region pointers returned by Find can
// be compared between calls.
const SpriteAtlas& Sprites() {
    static const SpriteAtlas atlas;
    return atlas;
}

// Loading happens once, on the first layout test that asks. HOTEL_FONT_FILE has to be defined when
// the tests are compiled.
const Font& DejaVu() {
    static const Font font(HOTEL_FONT_FILE);
    return font;
}

// How many pixels of an icon's cell show at all (the joystick ring is meant to be faint).
int VisiblePixels(const SpriteRegion& region) {
    // The scan starts at uvMax.y and goes on to higher rows, so a region's v runs against the
    // pixel rows: its uvMax.y is the cell's first row. Rounding matters here, because a product
    // such as 127.9999 cut down to 127 would shift the whole cell by a pixel.
    const int x0 = static_cast<int>(std::lround(region.uvMin.x * SpriteAtlas::kSize));
    const int y0 = static_cast<int>(std::lround(region.uvMax.y * SpriteAtlas::kSize));
    int count = 0;
    // Pixels are four bytes with alpha last. An alpha above 32 of 255 counts, roughly an eighth
    // opaque, which lets faint drawings through but not empty cells.
    for (int y = y0; y < y0 + SpriteAtlas::kCell; ++y)
        for (int x = x0; x < x0 + SpriteAtlas::kCell; ++x)
            if (Sprites().Pixels()[(static_cast<size_t>(y) * SpriteAtlas::kSize + x) * 4 + 3] > 32) ++count;
    return count;
}

TEST(SpriteAtlas, HasADrawnIconForEveryNameTheGameShows) {
    for (const char* name : {"CashIcon",
                             "AdsIcon",
                             "ClockIcon",
                             "LockIcon",
                             "PurchaseIcon",
                             "UpgradeIcon",
                             "HotelIcon",
                             "Hotel2Icon",
                             "PlayerIcon0",
                             "PlayerIcon3",
                             "InteriorIcon0",
                             "InteriorIcon3",
                             "StarIcon",
                             "ToiletPaperIcon",
                             "JoystickKnob",
                             "player4_icon",
                             "joystick_ring",
                             "attribute_walk_speed",
                             "attribute_rotate_speed",
                             "attribute_capacity"}) {
        const SpriteRegion* region = Sprites().Find(name);
        // Has to be an ASSERT, since the next line dereferences the region.
        ASSERT_NE(region, nullptr) << name;
        // An eighth of the cell's area must show, so a name that leads to a blank or barely drawn
        // cell fails too.
        EXPECT_GT(VisiblePixels(*region), SpriteAtlas::kCell * SpriteAtlas::kCell / 8) << name;
    }
}

TEST(SpriteAtlas, MatchesNamesLooselyAndKnowsWhatItLacks) {
    // Pointers are compared, so both spellings must reach the very same entry. Case, underscores
    // and a missing "Icon" ending make no difference. Two nulls would also be equal; the test
    // above is what proves that CashIcon exists.
    EXPECT_EQ(Sprites().Find("cash"), Sprites().Find("CashIcon"));
    EXPECT_EQ(Sprites().Find("Cash_Icon"), Sprites().Find("CashIcon"));
    EXPECT_NE(Sprites().Find("LockIcon"), Sprites().Find("CashIcon"));
    EXPECT_EQ(Sprites().Find("NoSuchPicture"), nullptr);
    EXPECT_EQ(Sprites().Find(""), nullptr);
}

TEST(Font, MissingOrBrokenFilesAreNamedInTheError) {
    EXPECT_THROW(Font("/nonexistent/font.ttf"), std::runtime_error);
    try {
        // On a usual Linux system this file exists and is plain text, so the failure comes from
        // its contents and not from opening it.
        Font font("/etc/hostname");
        FAIL() << "not a font, yet it loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/etc/hostname"), std::string::npos);
    }
}

TEST(TextLayout, KeepsEveryGlyphInsideItsBox) {
    struct Case {
        std::string text;
        float fontSize;
        glm::vec2 box;
    };
    // The cases differ in how they can fit: a short line, a sentence that may wrap, an inline icon
    // beside a number, and one long word without a space, which can only fit 200 units by
    // shrinking.
    const std::vector<Case> cases = {
        {"LEVEL 2", 60.0f, {400, 100}},
        {"Reach Level 3 To Unlock the new area of the hotel", 60.0f, {400, 200}},
        {"<sprite=\"CashIcon\" index=0> 1,250,000", 80.0f, {300, 90}},
        {"Supercalifragilistic", 90.0f, {200, 100}},
    };
    for (const Case& test : cases) {
        const auto runs = ParseRichText(test.text, glm::vec4(1.0f), false);
        for (auto alignment :
             {engine::TextAlignment::Left, engine::TextAlignment::Center, engine::TextAlignment::Right}) {
            const TextLayoutResult layout = LayoutText(DejaVu(), runs, test.fontSize, test.box, alignment);
            ASSERT_FALSE(layout.quads.empty()) << test.text;
            // Glyph quads carry the distance field's margin around the ink.
            const float margin = 6.0f * layout.fontSize / Font::kBakeSize + 1.0f;
            // The margin above follows the size the layout settled on, not the one asked for,
            // because the border around a glyph shrinks along with it.
            for (const TextQuad& quad : layout.quads) {
                EXPECT_GE(quad.min.x, -margin) << test.text;
                EXPECT_LE(quad.max.x, test.box.x + margin) << test.text;
                // Vertically a fifth of the box is allowed on both sides: in a box 100 high, quads
                // may reach from -20 to 120.
                EXPECT_GE(quad.min.y, -0.2f * test.box.y) << test.text;
                EXPECT_LE(quad.max.y, test.box.y * 1.2f) << test.text;
            }
        }
    }
}

TEST(TextLayout, WrapsWordsBeforeShrinkingAndAlignsLines) {
    const auto runs = ParseRichText("NEW AREA UNLOCKED", glm::vec4(1.0f), false);
    const TextLayoutResult wide =
        LayoutText(DejaVu(), runs, 40.0f, {1000, 100}, engine::TextAlignment::Center);
    EXPECT_EQ(wide.lines, 1);
    EXPECT_FLOAT_EQ(wide.fontSize, 40.0f);
    // 260 units are too narrow for the three words at size 40, but a height of 200 leaves room for
    // further lines, so the text must wrap and keep its size.
    const TextLayoutResult narrow =
        LayoutText(DejaVu(), runs, 40.0f, {260, 200}, engine::TextAlignment::Center);
    EXPECT_GE(narrow.lines, 2);
    EXPECT_FLOAT_EQ(narrow.fontSize, 40.0f);
    // The width is the same but only 50 units of height remain. Two lines at size 40 need more
    // than that, so wrapping alone no longer helps and the size has to drop.
    const TextLayoutResult tight =
        LayoutText(DejaVu(), runs, 40.0f, {260, 50}, engine::TextAlignment::Center);
    EXPECT_LT(tight.fontSize, 40.0f);

    const TextLayoutResult left = LayoutText(DejaVu(), runs, 40.0f, {1000, 100}, engine::TextAlignment::Left);
    const TextLayoutResult right =
        LayoutText(DejaVu(), runs, 40.0f, {1000, 100}, engine::TextAlignment::Right);
    // The text stays on one line in 1000 units, so the first quad is its left end and the last
    // quad its right end. The 10 units of slack cover the space around a glyph.
    EXPECT_LT(left.quads.front().min.x, 10.0f);
    EXPECT_GT(right.quads.back().max.x, 990.0f);
}

TEST(TextLayout, PlacesInlineSpritesInTheLine) {
    const auto runs = ParseRichText("<sprite=\"CashIcon\" index=0> 60", glm::vec4(1.0f), false);
    const TextLayoutResult layout =
        LayoutText(DejaVu(), runs, 50.0f, {400, 100}, engine::TextAlignment::Left);
    // At least the icon and the digits 6 and 0. The assertion also protects the access to quads[1]
    // below.
    ASSERT_GE(layout.quads.size(), 3u);
    EXPECT_EQ(layout.quads.front().sprite, "CashIcon");
    EXPECT_LT(layout.quads.front().max.x, layout.quads[1].min.x + 1.0f);  // the price follows the icon
}

TEST(PrimitiveMeshes, FitTheUnitBoxWithUnitNormals) {
    for (engine::MeshShape shape : engine::kMeshShapeValues) {
        const MeshData mesh = MakePrimitive(shape);
        ASSERT_FALSE(mesh.indices.empty()) << engine::MeshShapeName(shape);
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        // The bounds start inside out, so the first vertex replaces both.
        glm::vec3 low{1e9f}, high{-1e9f};
        for (const MeshVertex& vertex : mesh.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
            EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-3f) << engine::MeshShapeName(shape);
        }
        // Stops at the first index that points past the vertices.
        for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
        // Only the extent is measured, not where the box is centred. The quad lies flat in the XZ
        // plane, so it alone has no height.
        EXPECT_NEAR(high.x - low.x, 1.0f, 1e-3f) << engine::MeshShapeName(shape);
        EXPECT_NEAR(high.z - low.z, 1.0f, 1e-3f) << engine::MeshShapeName(shape);
        EXPECT_NEAR(high.y - low.y, shape == engine::MeshShape::Quad ? 0.0f : 1.0f, 1e-3f)
            << engine::MeshShapeName(shape);
    }
}

}  // namespace
}  // namespace render
