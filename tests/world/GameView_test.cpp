/*
 * Checks the choice of the HUD background's layout against a table of build kinds, device models
 * and screen sizes.
 */
#include "world/GameView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Layout = game::GameView::HudBGLayout;

TEST(HudBackgroundLayout, OnlyADevelopmentIPadKeepsALayoutThatFollowsTheScreen) {
    struct Case {
        bool development;
        std::string model;
        int width, height;
        Layout layout;
    };
    // The first two rows turn the same screen around, and the fourth repeats the first without the
    // development flag. The last is tall but not an iPad, so its shape has no influence.
    const Case cases[] = {
        {true, "iPad8,1", 2048, 1536, Layout::WidthControlsHeight},
        {true, "iPad8,1", 1536, 2048, Layout::HeightControlsWidth},
        {true, "iPad", 1000, 1000, Layout::HeightControlsWidth},  // square counts as tall
        {false, "iPad8,1", 2048, 1536, Layout::Portrait},
        {true, "iPhone12,1", 1920, 1080, Layout::Portrait},
        {true, "MyiPad", 1920, 1080, Layout::Portrait},  // the name must start with it
        {true, "Linux PC", 1080, 1920, Layout::Portrait},
    };
    for (const Case& c : cases) {
        // The message names the row, as the loop goes on after a failure.
        EXPECT_EQ(game::GameView::ChooseHudBGLayout(c.development, c.model, c.width, c.height), c.layout)
            << c.model << " " << c.width << "x" << c.height << (c.development ? " development" : "");
    }
}

}  // namespace
