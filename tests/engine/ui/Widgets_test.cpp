/*
 * Drives a toggle, a toggle group and a slider through pointer events, as a finger would, and
 * checks the values they end on and the changes they report. Positions are in screen pixels, and
 * an element anchored at 0.5 with no offset has its middle at (540, 960). The tests build the
 * elements first, then send events and compare the collected reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace {

using uitest::UiFixture;

struct WidgetsTest : ::testing::Test {
    UiFixture ui;
    engine::EventSystem& events = ui.engine.GetEventSystem();

    // Both calls carry pointer id 0, so they form one tap; a frame follows before the test looks
    // at the result.
    void Tap(glm::vec2 position) {
        events.PointerDown(0, position);
        events.PointerUp(0, position);
        ui.engine.Frame();
    }
};

TEST_F(WidgetsTest, ToggleFlipsOnTapShowsItsGraphicAndReportsChanges) {
    auto& rect = ui.Element("Switch", glm::vec2(0.5f), glm::vec2(100));
    auto& check = ui.Element(rect.GetGameObject(), "Check", glm::vec2(0.5f), glm::vec2(50));
    auto& toggle = rect.GetGameObject().AddComponent<engine::Toggle>();
    toggle.Graphic = &check.GetGameObject();
    std::vector<bool> reported;
    toggle.ON_VALUE_CHANGED.Add([&](bool on) { reported.push_back(on); });
    ui.engine.Frame();
    EXPECT_FALSE(check.GetGameObject().ActiveSelf());

    Tap({540, 960});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.GetGameObject().ActiveSelf());
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);  // no change, no report
    Tap({540, 960});
    toggle.Interactable = false;
    Tap({540, 960});
    // The first and second taps turn it on and report true. Between them it is put off silently,
    // and setting it off again changes nothing; the third tap meets a toggle that is not
    // interactable.
    EXPECT_EQ(reported, (std::vector<bool>{true, true}));
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    auto& groupObject = ui.Element("Tabs", glm::vec2(0.5f), glm::vec2(0), glm::vec2(0), false);
    auto& group = groupObject.GetGameObject().AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        auto& rect = ui.Element(groupObject.GetGameObject(), "Tab" + std::to_string(i), glm::vec2(0.5f),
                                glm::vec2(100), glm::vec2(-200 + 200 * i, 0));
        tabs.push_back(&rect.GetGameObject().AddComponent<engine::Toggle>());
        tabs.back()->SetGroup(&group);
    }
    tabs[0]->SetIsOn(true);
    // The third tab stands at -200 + 200 * 2 = 200 from the middle, so at 540 + 200 = 740.
    Tap({740, 960});
    EXPECT_EQ(group.ActiveToggle(), tabs[2]);
    EXPECT_FALSE(tabs[0]->IsOn());
    Tap({740, 960});  // the last one on cannot be tapped off
    EXPECT_TRUE(tabs[2]->IsOn());
    group.AllowSwitchOff = true;
    Tap({740, 960});
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(WidgetsTest, SliderFollowsTheFingerWithinItsLimitsAndReportsTheRelease) {
    auto& rect = ui.Element("Slider", glm::vec2(0.5f), glm::vec2(400, 40));  // x 340…740
    auto& fill = ui.Element(rect.GetGameObject(), "Fill", glm::vec2(0.0f), glm::vec2(0), glm::vec2(0), true);
    auto& slider = rect.GetGameObject().AddComponent<engine::Slider>();
    slider.FillRect = &fill;
    slider.WholeNumbers = true;
    slider.SetLimits(0, 10);
    std::vector<float> values;
    int releases = 0;
    slider.ON_VALUE_CHANGED.Add([&](float value) { values.push_back(value); });
    slider.ON_RELEASED.Add([&] { ++releases; });

    events.PointerDown(0, {440, 960});  // a quarter along: 2.5 rounds to 3
    events.PointerMove(0, {600, 960});  // 6.5 → 7
    events.PointerMove(0, {900, 960});  // past the end: 10
    events.PointerUp(0, {900, 960});
    ui.engine.Frame();
    EXPECT_EQ(values, (std::vector<float>{3, 7, 10}));
    EXPECT_EQ(releases, 1);
    // The fill's right anchor follows the value's share of the range: 10 of 10 is 1.0.
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1.0f);

    slider.SetLimits(0, 4);  // the value is clamped into new limits and reported
    EXPECT_EQ(slider.Value(), 4.0f);
    EXPECT_EQ(values.back(), 4.0f);
    slider.SetValueWithoutNotify(1.0f);
    // 3, 7, 10 and the clamped 4 make four reports; the silent change to 1 adds none.
    EXPECT_EQ(values.size(), 4u);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
}

}  // namespace
