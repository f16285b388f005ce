/*
 * Shows several panels through the panel manager and checks the JSON array that PanelsSnapshot
 * builds from it. Each entry gives a view's name and its texts keyed by field name. Panels that
 * have closed drop out, and mediators sharing a view yield one entry.
 */
#include "panels/PanelsSnapshot.h"

#include <gtest/gtest.h>

#include "panels/GamePlayHudMediator.h"
#include "panels/LevelUpHudMediator.h"
#include "panels/PanelsFixture.h"
#include "panels/PurchaseHudMediator.h"
#include "panels/SplashScreenHudMediator.h"

namespace {

class PanelsOnScreen : public ui::testing::PanelsFixture {};

TEST_F(PanelsOnScreen, ListsEachOpenViewOnceWithItsTexts) {
    _levelView->AddLvl(1);
    _levelView->AddReward(1, 120);
    // With no duration to wait for, the single Step() below is enough to close the splash.
    _config->SplashScreenDuration = 0.0f;
    Start();
    EXPECT_EQ(ui::PanelsSnapshot(*_hudManager), engine::Json::array());

    Saved().Cash = 50;
    Saved().SaveLvl(1);
    Saved().SaveProgress(35);
    _hudManager->ShowAdditional<ui::SplashScreenHudMediator>();
    Step();  // the splash has closed itself
    _hudManager->ShowAdditional<ui::GamePlayHudMediator>();
    _hudManager->ShowAdditional<ui::PurchaseHudMediator>();
    _hudManager->ShowAdditional<ui::LevelUpHudMediator>(10);
    _hudManager->ShowAdditional<ui::LevelUpHudMediator>(20);

    const engine::Json panels = ui::PanelsSnapshot(*_hudManager);
    // Five panels were shown, but the splash has closed and both level-up mediators use the same
    // view, so three entries remain.
    ASSERT_EQ(panels.size(), 3u) << panels.dump();
    EXPECT_EQ(panels[0].at("view"), "GamePlayHudView");
    EXPECT_EQ(panels[0].at("texts"),
              engine::Json({{"_cashText", "50"}, {"_lvlText", "1"}, {"_progressText", "35/120"}}));
    EXPECT_EQ(panels[1].at("view"), "PurchaseHudView");
    EXPECT_EQ(panels[1].at("texts").at("_infoText"), "");
    EXPECT_EQ(panels[2].at("view"), "LevelUpHudView");
    EXPECT_EQ(panels[2].at("texts").at("_lvlText"), "1");
}

}  // namespace
