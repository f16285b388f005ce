/*
 * Checks where the layout pass puts UI elements: cells of a grid, children held to an aspect
 * ratio, and elements of world-space and screen-space canvases that change between passes. The
 * grid and ratio tests are table driven: a case fills in the component's fields, SetScreen applies
 * the screen size, and the resulting rectangles are compared with the case's numbers. The two
 * canvas tests keep one scene alive and walk through a list of steps, each a change followed by
 * UpdateLayout, so a step starts from what the earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/UiFixture.h"

namespace {

using uitest::UiFixture;

// The centres are listed in child order. The first lies at 10 + 100 / 2 = 60 across and 20 + 50 /
// 2 = 45 down; each further column adds 100 + 20 = 120 and each further row 50 + 10 = 60, so the
// fourth cell of a two column grid is at (180, 105).
struct GridCase {
    const char* name;
    engine::GridConstraint constraint;
    int count;
    glm::vec2 pivot;
    std::vector<glm::vec2> expectedCentres;  // canvas units from the grid's top left, y down
};

class GridLayout : public ::testing::TestWithParam<GridCase> {};

// A 400 wide grid, padding 10 left / 20 top, cells 100×50, spacing 20×10, five children.
TEST_P(GridLayout, PlacesCellsRowByRowFromTheTopLeft) {
    const GridCase& c = GetParam();
    UiFixture ui;
    auto& content = ui.Element("Content", glm::vec2(0.5f), glm::vec2(400, 600), glm::vec2(0), false);
    // With its anchors at the canvas centre and its pivot in its own top left corner, the grid has
    // that corner exactly at the middle of the screen, the point the expected centres are measured
    // from.
    content.SetPivot(glm::vec2(0.0f, 1.0f));
    auto& grid = content.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    // The first entry is the left padding and the third the top one.
    grid.Padding = {10, 0, 20, 0};
    grid.CellSize = {100, 50};
    grid.Spacing = {20, 10};
    grid.Constraint = c.constraint;
    grid.ConstraintCount = c.count;
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        // Cells start at 1×1, so the 100×50 checked below has to come from the grid.
        auto& cell =
            ui.Element(content.GetGameObject(), "Cell" + std::to_string(i), glm::vec2(0.5f), glm::vec2(1));
        // The grid has to allow for the pivot when it places a cell: a cell with pivot (0, 1)
        // needs that pivot at (10, 20) for its centre to be at (60, 45), the same centre as with a
        // middle pivot.
        cell.SetPivot(c.pivot);
        cells.push_back(&cell);
    }
    auto& hidden = ui.Element(content.GetGameObject(), "Hidden", glm::vec2(0.5f), glm::vec2(1));
    hidden.GetGameObject().SetActive(false);  // inactive children take no cell
    // This comes after the whole setup because the rectangles are read straight afterwards, with
    // no further layout call.
    ui.SetScreen(1080, 1920);

    const glm::vec2 topLeft(540, 960);  // the content's pivot on the screen
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Rect rect = cells[i]->ScreenRect();
        EXPECT_NEAR(rect.Size.x, 100.0f, 1e-3f);
        EXPECT_NEAR(rect.Size.y, 50.0f, 1e-3f);
        EXPECT_NEAR(rect.Center().x, topLeft.x + c.expectedCentres[i].x, 1e-3f);
        // Expected centres count downwards while screen y grows upwards, hence the minus: (60, 45)
        // is the pixel (600, 915).
        EXPECT_NEAR(rect.Center().y, topLeft.y - c.expectedCentres[i].y, 1e-3f);
    }
}

// Two fixed rows for five children need three columns, 5 / 2 rounded up, and filling still goes
// row by row, so the fourth child opens the second row at (60, 105). The lambda names each test
// after its case; GoogleTest requires such names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Constraints, GridLayout,
                         ::testing::Values(GridCase{"TwoColumns",
                                                    engine::GridConstraint::FixedColumnCount,
                                                    2,
                                                    {0.5f, 0.5f},
                                                    {{60, 45}, {180, 45}, {60, 105}, {180, 105}, {60, 165}}},
                                           GridCase{"TwoRows",
                                                    engine::GridConstraint::FixedRowCount,
                                                    2,
                                                    {0.5f, 0.5f},
                                                    {{60, 45}, {180, 45}, {300, 45}, {60, 105}, {180, 105}}},
                                           // (400 − 10 + 20) ÷ 120 → three columns fit
                                           GridCase{"FlexibleWithCornerPivots",
                                                    engine::GridConstraint::Flexible,
                                                    1,
                                                    {0.0f, 1.0f},
                                                    {{60, 45}, {180, 45}, {300, 45}, {60, 105}, {180, 105}}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FitterCase {
    const char* name;
    engine::AspectMode mode;
    float ratio;
    glm::vec2 expectedSize;  // canvas units, on a 1000×500 parent
};

class AspectFitter : public ::testing::TestWithParam<FitterCase> {};

TEST_P(AspectFitter, KeepsTheRatio) {
    const FitterCase& c = GetParam();
    UiFixture ui;
    auto& parent = ui.Element("Parent", glm::vec2(0.5f), glm::vec2(1000, 500));
    // The starting ratio is 300 / 200 = 1.5, which no case asks for, so a mode that wrongly leaves
    // both sides alone shows up.
    auto& child = ui.Element(parent.GetGameObject(), "Child", glm::vec2(0.5f), glm::vec2(300, 200));
    auto& fitter = child.GetGameObject().AddComponent<engine::AspectRatioFitter>();
    fitter.Mode = c.mode;
    fitter.AspectRatio = c.ratio;
    ui.SetScreen(1080, 1920);
    EXPECT_NEAR(child.Size().x, c.expectedSize.x, 1e-2f);
    EXPECT_NEAR(child.Size().y, c.expectedSize.y, 1e-2f);
    // Resizing must leave the child centred on its parent, whose centre is at 1080 / 2 = 540.
    EXPECT_NEAR(child.ScreenRect().Center().x, 540.0f, 1e-2f);
}

// The ratio is width / height. The controlling side keeps its length: 300 / 1.77777 is about
// 168.75, and 200 × 0.5625 = 112.5. With ratio 1 in the 1000×500 parent, fitting takes the shorter
// side, 500×500, and enveloping the longer one, 1000×1000. None ignores its ratio of 2 and keeps
// 300×200.
INSTANTIATE_TEST_SUITE_P(
    Modes, AspectFitter,
    ::testing::Values(
        FitterCase{"None", engine::AspectMode::None, 2.0f, {300, 200}},
        FitterCase{
            "WidthControlsHeight", engine::AspectMode::WidthControlsHeight, 1.77777f, {300, 168.7514f}},
        FitterCase{"HeightControlsWidth", engine::AspectMode::HeightControlsWidth, 0.5625f, {112.5f, 200}},
        FitterCase{"FitInParent", engine::AspectMode::FitInParent, 1.0f, {500, 500}},
        FitterCase{"EnvelopeParent", engine::AspectMode::EnvelopeParent, 1.0f, {1000, 1000}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A world-space label is laid out again only when something it reads changed; each of these
// changes must still reach the next pass.
TEST(WorldCanvasLayout, FollowsEveryChangeOfWhatItReadsBetweenPasses) {
    uitest::UiFixture ui;
    ui.canvas.Mode = engine::RenderMode::WorldSpace;
    // In world space the canvas area is the size of this RectTransform, so the numbers below
    // follow from it and not from the screen.
    auto& root = ui.canvasObject.AddComponent<engine::RectTransform>();
    root.SetSizeDelta({200, 100});
    auto& price = ui.Element("Price", {1, 1}, {20, 10});  // top right corner
    auto& badge = ui.Element(price.GetGameObject(), "Badge", {0, 0}, {4, 4});
    badge.GetGameObject().SetActive(false);
    engine::EventSystem& events = ui.engine.GetEventSystem();
    events.UpdateLayout();
    const auto local = [](engine::RectTransform& rect) {
        return glm::vec2(rect.GetTransform().LocalPosition());
    };
    // Local positions count from the parent's centre, so the top right corner of 200×100 is (100,
    // 50). These halves are exact in floating point, which lets the test compare with EXPECT_EQ.
    EXPECT_EQ(local(price), glm::vec2(100, 50));

    // The badge's position is compared only while the badge is active, so the steps before it is
    // shown leave that entry empty.
    struct Step {
        const char* change;
        std::function<void()> apply;
        glm::vec2 price, badge;
    };
    // Changes add up. Growing the root to 300×100 moves its corner to (150, 50), anchoring to the
    // bottom left mirrors that to (-150, -50), and the offset (5, 5) then gives (-145, -45).
    const std::vector<Step> steps{
        {"the label grows",
         [&] {
             root.SetSizeDelta({300, 100});
         },
         {150, 50},
         {}},
        {"the price moves its anchors",
         [&] {
             price.SetAnchors({0, 0});
         },
         {-150, -50},
         {}},
        {"the price gets an anchored position",
         [&] {
             price.SetAnchoredPosition({5, 5}, false);
         },
         {-145, -45},
         {}},
        {"a tween moves the price",
         [&] {
             // The next pass must accept the moved transform as the new place instead of putting
             // the price back at (-145, -45).
             price.GetTransform().SetLocalPosition({0, 0, 0});
         },
         {0, 0},
         {}},
        {"the hidden badge shows, placed in its parent",
         [&] {
             // The price is resized while the badge is still hidden, so the badge's first
             // placement has to use the new 40×20: its bottom left corner is (-20, -10) from the
             // centre.
             price.SetSizeDelta({40, 20});
             badge.GetGameObject().SetActive(true);
         },
         {0, 0},
         {-20, -10}},
        {"a new element is added",
         [&] {
             ui.Element("Info", {0.5f, 1}, {10, 10});
         },
         {0, 0},
         {-20, -10}},
    };
    for (const Step& step : steps) {
        step.apply();
        events.UpdateLayout();
        EXPECT_EQ(local(price), step.price) << step.change;
        if (badge.GetGameObject().ActiveSelf()) {
            EXPECT_EQ(local(badge), step.badge) << step.change;
        }
    }
    // The step above did not keep the reference to the new element, so it is looked up by name.
    // The top centre of the 300×100 root is (0, 50).
    auto* info = ui.canvasObject.Find("Info")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(local(*info), glm::vec2(0, 50));
    // Moved under the price (40 × 20): placed at the top centre of its rectangle instead.
    info->GetGameObject().SetParent(&price.GetGameObject(), false);
    events.UpdateLayout();
    EXPECT_EQ(local(*info), glm::vec2(0, 10));
}

}  // namespace

namespace {

// A screen-space canvas is laid out again only when something it reads changed, the screen's size
// among them; each change must reach the next pass.
TEST(ScreenCanvasLayout, FollowsEveryChangeOfWhatItReadsBetweenPasses) {
    uitest::UiFixture ui;
    ui.SetScreen(1080, 1920);
    auto& bar = ui.Element("Bar", {1, 1}, {200, 100});  // top right corner
    auto& badge = ui.Element(bar.GetGameObject(), "Badge", {0, 0}, {10, 10});
    badge.GetGameObject().SetActive(false);
    engine::EventSystem& events = ui.engine.GetEventSystem();
    events.UpdateLayout();
    const auto local = [](engine::RectTransform& rect) {
        return glm::vec2(rect.GetTransform().LocalPosition());
    };
    EXPECT_EQ(local(bar), glm::vec2(540, 960));

    struct Step {
        const char* change;
        std::function<void()> apply;
        glm::vec2 bar, badge;
    };
    // At 540×1920 the scale is 540 / 1080 = 0.5, so the canvas is 1920 / 0.5 = 3840 units high and
    // its top right corner is (540, 1920) from the centre. Local positions are in canvas units,
    // which is why x stays 540 on a screen half as wide.
    const std::vector<Step> steps{
        // Half the width at the same height: the reference area fits by width, the canvas grows tall.
        {"the screen turns narrower", [&] { ui.engine.GetScreen().Width = 540; }, {540, 1920}, {}},
        {"the screen is as it was", [&] { ui.engine.GetScreen().Width = 1080; }, {540, 960}, {}},
        {"the bar moves its anchors",
         [&] {
             bar.SetAnchors({0, 0});
         },
         {-540, -960},
         {}},
        {"a tween moves the bar",
         [&] {
             // The bar must stay at the centre after the pass rather than return to its anchors at
             // (-540, -960).
             bar.GetTransform().SetLocalPosition({0, 0, 0});
         },
         {0, 0},
         {}},
        {"the hidden badge shows",
         [&] {
             bar.SetSizeDelta({40, 20});
             badge.GetGameObject().SetActive(true);
         },
         {0, 0},
         {-20, -10}},
        {"an icon is added before the badge",
         [&] {
             ui.Element(bar.GetGameObject(), "Icon", {1, 1}, {4, 4});
             // Index 1 puts the badge behind the icon, so the order of the children changes as
             // well as their number. The badge must still get its own place, not the icon's.
             badge.GetGameObject().SetSiblingIndex(1);
         },
         {0, 0},
         {-20, -10}},
    };
    for (const Step& step : steps) {
        step.apply();
        events.UpdateLayout();
        EXPECT_EQ(local(bar), step.bar) << step.change;
        if (badge.GetGameObject().ActiveSelf()) {
            EXPECT_EQ(local(badge), step.badge) << step.change;
        }
    }
    auto* icon = bar.GetGameObject().Find("Icon")->GetComponent<engine::RectTransform>();
    // Half of the bar's 40×20, towards the top right.
    EXPECT_EQ(local(*icon), glm::vec2(20, 10));
}

}  // namespace
