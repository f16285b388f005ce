/*
 * Drives one headless game through its settings panel and compares the graphics part of its state
 * before the switch, after it, and after each reload. A fresh data folder means the first snapshot
 * shows the setting a new player gets. That snapshot and the BATTERY one are kept whole, so later
 * comparisons cover every graphics field, not only those checked by name.
 */
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::HeadlessDriverArgs;
using testsupport::TempDir;

TEST(GraphicsSetting, TheSettingsSwitchFrameRateAndScaleAtOnceAndTheChoiceIsKept) {
    TempDir data("hotel-graphics");
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    const engine::Json high = game.SendOk("state").at("graphics");
    EXPECT_EQ(high.at("setting"), "HIGH");
    EXPECT_EQ(high.at("frameRate"), 60);
    EXPECT_FLOAT_EQ(high.at("worldScaleMost").get<float>(), 1.0f);

    game.SendOk("click SettingsButton");
    EXPECT_EQ(FindPanel(game.SendOk("state"), "SettingsHudView").at("graphics"), "HIGH");
    game.SendOk("click GraphicsButton");
    // Applied in the frame of the tap, before any restart.
    const engine::Json state = game.SendOk("state");
    EXPECT_EQ(FindPanel(state, "SettingsHudView").at("graphics"), "BATTERY");
    const engine::Json battery = state.at("graphics");
    EXPECT_EQ(battery.at("setting"), "BATTERY");
    EXPECT_EQ(battery.at("frameRate"), 30);
    EXPECT_LT(battery.at("worldScaleMost").get<float>(), 1.0f);
    // Equal bounds pass, so the scale may be fixed or may range, as long as its top stays below 1.
    EXPECT_LE(battery.at("worldScaleLeast").get<float>(), battery.at("worldScaleMost").get<float>());
    EXPECT_EQ(Prefs(game).at("Graphics"), "BATTERY");

    game.SendOk("reload");
    WaitUntilPlaying(game);
    EXPECT_EQ(game.SendOk("state").at("graphics"), battery);

    // Back to HIGH, and a saved value this build does not know reads as HIGH.
    game.SendOk("click SettingsButton");
    game.SendOk("click GraphicsButton");
    EXPECT_EQ(game.SendOk("state").at("graphics"), high);
    // Written straight into the prefs, since the button offers no such value; the reload makes the
    // game read it.
    game.SendOk("prefs set Graphics string ULTRA");
    game.SendOk("reload");
    WaitUntilPlaying(game);
    EXPECT_EQ(game.SendOk("state").at("graphics").at("setting"), "HIGH");
}

}  // namespace
}  // namespace scenarios
