/*
 * Checks how anchors, pivot, size delta and anchored position turn into a rectangle in screen
 * pixels, and how that rectangle behaves when the screen is resized, the transform is moved from
 * outside or the element gets a new parent. Expected values come from a 1080×1920 reference canvas
 * that is scaled to fit the screen. The tests change an element or the screen first, let a layout
 * pass run, and then read ScreenRect, Position or AnchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using uitest::UiFixture;

// Min is the lower left corner, since y grows upwards. The tolerance of a thousandth of a pixel
// absorbs rounding from the canvas scale.
void ExpectRect(const Rect& actual, glm::vec2 min, glm::vec2 size) {
    EXPECT_NEAR(actual.Min.x, min.x, 1e-3f);
    EXPECT_NEAR(actual.Min.y, min.y, 1e-3f);
    EXPECT_NEAR(actual.Size.x, size.x, 1e-3f);
    EXPECT_NEAR(actual.Size.y, size.y, 1e-3f);
}

// The anchors are fractions of the parent, and sizeDelta is added to the span between them. With
// equal anchors the span is zero and sizeDelta is the size itself; in StretchedBottomBar the span
// is 1080 wide, so a delta of -40 gives 1040 units, or 520 pixels at half scale. anchoredPosition
// is the offset of the pivot from the anchors, in canvas units.
struct LayoutCase {
    const char* name;
    int width, height;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    glm::vec2 screenMin, screenSize;  // expected, pixels
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

// TopRightCornerPivot traced: at 540×960 the scale is 0.5, so the offset (-10, -20) puts the pivot
// at (540 - 5, 960 - 10) = (535, 950). The pivot is the element's own top right corner, so the
// lower left one is 50 and 25 pixels further in, at (485, 925).
TEST_P(RectLayout, PlacesTheRectangleOnTheScreen) {
    const LayoutCase& c = GetParam();
    UiFixture ui;
    ui.engine.GetScreen().Width = c.width;
    ui.engine.GetScreen().Height = c.height;
    // The anchors and size passed here do not matter, as the setters below replace them with the
    // case's values.
    auto& rect = ui.Element("E", glm::vec2(0.5f), glm::vec2(0.0f));
    rect.SetAnchorMin(c.anchorMin);
    rect.SetAnchorMax(c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchoredPosition);
    // The screen size and the fields were set directly, so the rectangle is read only after this
    // single pass has taken them all in.
    ui.engine.GetEventSystem().UpdateLayout();
    // On the 1920×1080 screen the smaller ratio decides, 1080 / 1920 = 0.5625 against 1920 / 1080.
    // The 100 unit square becomes 56.25 pixels, and centred on y 540 it starts at 540 - 28.125 =
    // 511.875.
    ExpectRect(rect.ScreenRect(), c.screenMin, c.screenSize);
}

// At 540×960 every canvas unit is half a pixel; at 1080×2340 (a taller phone) the width matches and
// the canvas grows to 2340 units high, so top-anchored elements follow the top edge.
INSTANTIATE_TEST_SUITE_P(TwoScreens, RectLayout,
                         ::testing::Values(LayoutCase{"CentreReference",
                                                      1080,
                                                      1920,
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {200, 100},
                                                      {0, 0},
                                                      {440, 910},
                                                      {200, 100}},
                                           LayoutCase{"CentreHalf",
                                                      540,
                                                      960,
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {200, 100},
                                                      {0, 0},
                                                      {220, 455},
                                                      {100, 50}},
                                           LayoutCase{"TopRightCornerPivot",
                                                      540,
                                                      960,
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {100, 50},
                                                      {-10, -20},
                                                      {485, 925},
                                                      {50, 25}},
                                           LayoutCase{"TopRightTallPhone",
                                                      1080,
                                                      2340,
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {100, 50},
                                                      {-10, -20},
                                                      {970, 2270},
                                                      {100, 50}},
                                           LayoutCase{"StretchedBottomBar",
                                                      540,
                                                      960,
                                                      {0, 0},
                                                      {1, 0},
                                                      {0.5f, 0},
                                                      {-40, 200},
                                                      {0, 30},
                                                      {10, 15},
                                                      {520, 100}},
                                           LayoutCase{"StretchedFullTall",
                                                      1080,
                                                      2340,
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {1080, 2340}},
                                           LayoutCase{"WideScreenKeepsHeight",
                                                      1920,
                                                      1080,
                                                      {0, 0.5f},
                                                      {0, 0.5f},
                                                      {0, 0.5f},
                                                      {100, 100},
                                                      {0, 0},
                                                      {0, 511.875f},
                                                      {56.25f, 56.25f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, ChildIsPlacedInsideItsParentAndFollowsAResize) {
    UiFixture ui;
    auto& panel = ui.Element("Panel", glm::vec2(0.5f), glm::vec2(400, 300));
    panel.SetAnchorMin(glm::vec2(0.0f));
    panel.SetAnchorMax(glm::vec2(1.0f, 0.0f));  // stretched along the bottom edge
    // The width is the 1080 unit span less 80, which makes 1000. With the pivot at the middle of
    // the bottom edge the panel covers x 40 to 1040 and y 0 to 300.
    panel.SetSizeDelta(glm::vec2(-80.0f, 300.0f));
    panel.SetPivot(glm::vec2(0.5f, 0.0f));
    // Anchored to the panel's top right corner at (1040, 300) and moved in by 25 both ways, the
    // badge has its centre at (1015, 275) and its lower left corner at (990, 250).
    auto& badge = ui.Element(panel.GetGameObject(), "Badge", glm::vec2(1.0f), glm::vec2(50), glm::vec2(-25));
    ui.SetScreen(1080, 1920);
    ExpectRect(badge.ScreenRect(), {990, 250}, {50, 50});
    EXPECT_NEAR(badge.GetTransform().Position().x, 1015.0f, 1e-3f);  // world position = pivot in pixels

    // Half the screen in both directions halves the scale, so each pixel value above is halved as
    // well, without any change to the elements.
    ui.SetScreen(540, 960);
    ExpectRect(badge.ScreenRect(), {495, 125}, {25, 25});
}

TEST(RectTransform, AMovedTransformBecomesTheAnchoredPosition) {
    UiFixture ui;
    // Its anchors are at the screen's top right corner, (1080, 1920), so before the move the pivot
    // is at (980, 1820).
    auto& rect = ui.Element("E", glm::vec2(1.0f), glm::vec2(100), glm::vec2(-100));
    ui.SetScreen(1080, 1920);
    rect.GetTransform().SetPosition(glm::vec3(500.0f, 600.0f, 0.0f));  // what a tween does
    // The pass has to tell a transform moved from outside from one it placed itself. If it simply
    // applied the old offset of -100, the element would jump back to (980, 1820).
    ui.engine.GetEventSystem().UpdateLayout();
    EXPECT_NEAR(rect.GetTransform().Position().x, 500.0f, 1e-3f);
    // The new offset is measured from the anchors: (500 - 1080, 600 - 1920) = (-580, -1320). One
    // canvas unit is one pixel at this screen size, so no scaling enters.
    EXPECT_NEAR(rect.AnchoredPosition().x, 500.0f - 1080.0f, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 600.0f - 1920.0f, 1e-3f);
}

TEST(RectTransform, ReparentingWithoutKeepingTheWorldPlaceKeepsTheAnchoredPosition) {
    UiFixture ui;
    // The left panel covers x 0 to 200 and the right one x 880 to 1080, both y 860 to 1060. The
    // item sits in the lower left corner of its panel, its centre 10 units in from both edges.
    auto& left = ui.Element("Left", glm::vec2(0.0f, 0.5f), glm::vec2(200), glm::vec2(100, 0));
    auto& right = ui.Element("Right", glm::vec2(1.0f, 0.5f), glm::vec2(200), glm::vec2(-100, 0));
    auto& item = ui.Element(left.GetGameObject(), "Item", glm::vec2(0.0f), glm::vec2(20), glm::vec2(10));
    ui.SetScreen(1080, 1920);
    // Passing false lets the item move on the screen: its offset from the anchors is kept and
    // applies to the new parent.
    item.GetGameObject().SetParent(&right.GetGameObject(), false);
    ui.engine.GetEventSystem().UpdateLayout();
    EXPECT_EQ(item.AnchoredPosition(), glm::vec2(10.0f));
    // The lower left corner of the right panel, where the item lay in the left one before.
    ExpectRect(item.ScreenRect(), {880, 860}, {20, 20});
}

}  // namespace
