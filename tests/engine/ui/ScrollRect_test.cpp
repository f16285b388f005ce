/*
 * Drives a ScrollRect with simulated pointer input and checks where its content ends up, what the
 * Mask hides and how inertia dies out. The fixture builds the viewport and content and runs a
 * first frame; tests then call Drag and read the content's screen rectangle. Inertia is off unless
 * a test turns it on, so a drag moves the content by exactly the finger's travel, up to the ends.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/Mask.h"
#include "engine/ui/UiFixture.h"

namespace {

using uitest::UiFixture;

// A 400×300 viewport at the screen centre (top edge at y 1110) with a Mask, and 400 wide content
// anchored to its top.
struct ScrollRectTest : ::testing::Test {
    // Members are initialised in the order they are declared: ui has to come first, and viewport
    // before content, which is created as its child.
    UiFixture ui;
    engine::EventSystem& events = ui.engine.GetEventSystem();
    engine::RectTransform& viewport = ui.Element("View", glm::vec2(0.5f), glm::vec2(400, 300));
    engine::RectTransform& content = ui.Element(viewport.GetGameObject(), "Content", glm::vec2(0.5f, 1.0f),
                                                glm::vec2(400, 1000), glm::vec2(0), false);
    engine::ScrollRect& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    int dragStarts = 0;

    ScrollRectTest() {
        content.SetPivot(glm::vec2(0.5f, 1.0f));
        viewport.GetGameObject().AddComponent<engine::Mask>();
        scroll.Content = &content;
        scroll.Inertia = false;
        scroll.ON_BEGIN_DRAG.Add([this] { ++dragStarts; });
        ui.engine.Frame();
    }

    // The pointer moves in two stages but must count as one drag. Long drags end far outside the
    // viewport and still have to scroll it. The closing frame brings the rectangles up to date.
    void Drag(float dy) {
        events.PointerDown(0, {540, 960});
        events.PointerMove(0, {540, 960 + dy / 2});
        events.PointerMove(0, {540, 960 + dy});
        events.PointerUp(0, {540, 960 + dy});
        ui.engine.Frame();
    }
    float ContentTop() { return content.ScreenRect().Max().y; }
};

TEST_F(ScrollRectTest, DragsVerticallyAndStopsAtBothEnds) {
    Drag(200);  // finger up: content up
    EXPECT_NEAR(ContentTop(), 1110.0f + 200.0f, 1e-2f);
    EXPECT_EQ(dragStarts, 1);
    Drag(-500);  // past the top: held at the top
    EXPECT_NEAR(ContentTop(), 1110.0f, 1e-2f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-4f);
    // The content is 1000 high in a 300 high viewport, so only 700 of the 2000 can be used.
    Drag(2000);  // past the bottom: the content's bottom meets the viewport's
    EXPECT_NEAR(content.ScreenRect().Min.y, 810.0f, 1e-2f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ShortContentStaysAtTheTopAndShrinkingContentIsPulledBack) {
    Drag(600);
    // The pivot is at the top edge, so the shortened content covers y 1610 to 1710, wholly above
    // the viewport, until the next frame pulls it back.
    content.SetSizeDelta({content.SizeDelta().x, 100});  // fewer rows now
    ui.engine.Frame();
    EXPECT_NEAR(ContentTop(), 1110.0f, 1e-2f);
    Drag(50);
    EXPECT_NEAR(ContentTop(), 1110.0f, 1e-2f);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewportIsClippedForHitsAndDrawing) {
    auto& row = ui.Element(content.GetGameObject(), "Row", glm::vec2(0.5f, 1.0f), glm::vec2(400, 100),
                           glm::vec2(0, -350));  // centred 350 below the viewport's top: hidden
    ui.engine.Frame();
    EXPECT_EQ(events.Raycast({540, 1110 - 350}), nullptr);
    EXPECT_EQ(events.Raycast({540, 1110 - 100}), &viewport.GetGameObject());
    bool found = false;
    // The row covers y 710 to 810, just below the viewport, yet it must stay in the draw list and
    // carry the viewport's rectangle as its clip.
    for (const engine::UiElement& element : ui.canvas.DrawList()) {
        if (element.Object != &row.GetGameObject()) continue;
        found = true;
        EXPECT_TRUE(element.Clipped);
        EXPECT_EQ(element.Clip, (engine::Rect{{340, 810}, {400, 300}}));
    }
    EXPECT_TRUE(found);
    // Raises the row's centre from y 760 to 1060, inside the viewport.
    Drag(300);
    EXPECT_EQ(events.Raycast({540, 1110 - 50}), &row.GetGameObject());
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsDown) {
    scroll.Inertia = true;
    Drag(100);
    const float released = ContentTop();
    ui.engine.Frame();
    const float first = ContentTop() - released;
    ui.engine.Frame();
    const float second = ContentTop() - released - first;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(second, first);
    for (int i = 0; i < 600; ++i) ui.engine.Frame();
    // An exact comparison: the glide has to come to a full stop, not merely become slow.
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0.0f));
    EXPECT_LE(content.ScreenRect().Min.y, 810.0f + 1e-2f);  // never past the bottom
}

}  // namespace
