/*
 * Checks which panels are open at each stage of a start and that the gameplay bar's texts agree
 * with the numbers in the same state. The tests read panels by view name from the driver's state,
 * and change the saved prefs followed by a reload to bring the bar to a chosen amount or level.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/MathUtil.h"
#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::HeadlessDriverArgs;
using testsupport::TempDir;

TEST(PanelsOnScreen, TheSplashCoversTheLoadThenTheGameplayBarShowsTheSavedGame) {
    TempDir data("hotel-panels");
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    // Just two steps and no wait for play, so the state is caught while the splash is still up.
    game.SendOk("step 2");
    const engine::Json loading = game.SendOk("state");

    const engine::Json splash = FindPanel(loading, "SplashScreenHudView");
    ASSERT_FALSE(splash.is_null()) << loading.dump();
    EXPECT_TRUE(splash.at("texts").at("_appVersionText").get<std::string>().starts_with("v"));
    EXPECT_FALSE(splash.at("texts").at("_deviceIDText").get<std::string>().empty());

    WaitUntilPlaying(game);
    game.SendOk("advance 1.5");
    const engine::Json state = game.SendOk("state");
    EXPECT_TRUE(FindPanel(state, "SplashScreenHudView").is_null()) << state.dump();
    // The purchase panel is open alongside the bar during play, not instead of it.
    EXPECT_FALSE(FindPanel(state, "PurchaseHudView").is_null()) << state.dump();
    const engine::Json bar = FindPanel(state, "GamePlayHudView");
    ASSERT_FALSE(bar.is_null()) << state.dump();
    const engine::Json& texts = bar.at("texts");
    EXPECT_EQ(texts.at("_cashText"), core::MathUtil::NiceCash(state.at("cash").get<int64_t>()));
    EXPECT_EQ(texts.at("_lvlText"), std::to_string(state.at("level").get<int>()));
    // Progress is written as reached/needed, for example "3/12".
    EXPECT_EQ(texts.at("_progressText"), std::to_string(state.at("progress").get<int>()) + "/" +
                                             std::to_string(state.at("maxProgress").get<int>()));

    // Cash changes redraw the bar: set the saved cash and restart, as a player coming back would.
    game.SendOk("prefs set model string " + ModelText(1234567, 1));
    game.SendOk("reload");
    WaitUntilPlaying(game);
    const engine::Json reloaded = game.SendOk("state");
    const engine::Json again = FindPanel(reloaded, "GamePlayHudView");
    ASSERT_FALSE(again.is_null()) << reloaded.dump();
    // The expected text comes from the amount written to the prefs, not from the state, so a start
    // that ignored the saved cash would fail here.
    EXPECT_EQ(again.at("texts").at("_cashText"), core::MathUtil::NiceCash(1234567));
    // One gameplay bar, however often play has started.
    int bars = 0;
    // Each comparison adds 0 or 1. Play has started twice by now, so a bar left over from the
    // first start would make this 2.
    for (const engine::Json& panel : reloaded.at("panels")) bars += panel.at("view") == "GamePlayHudView";
    EXPECT_EQ(bars, 1);
}

TEST(PanelsOnScreen, TheGameplayBarReadsMaxAtTheHotelsLastLevel) {
    TempDir data("hotel-panels-max");
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    game.SendOk("prefs set HotelLvl1 int 4");  // three areas: level 4 is the last
    game.SendOk("reload");
    WaitUntilPlaying(game);
    const engine::Json state = game.SendOk("state");
    const engine::Json bar = FindPanel(state, "GamePlayHudView");
    ASSERT_FALSE(bar.is_null()) << state.dump();
    // The level keeps its number at the top; the progress text alone turns into a word.
    EXPECT_EQ(bar.at("texts").at("_lvlText"), "4");
    EXPECT_EQ(bar.at("texts").at("_progressText"), "MAX");
}

}  // namespace
}  // namespace scenarios
