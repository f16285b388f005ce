/*
 * Checks the in-game panel against the saved game: its cash, level and progress texts, the fill of
 * its bar and the visibility of its hotels button. Each test sets saved values, starts the fixture
 * and shows the panel through the panel manager, then changes the model or fires a manager event.
 * What the panel redraws depends on the signal it gets, a change of the model or a change of
 * level, so the tests send these separately.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/EntityType.h"
#include "engine/Version.h"
#include "panels/GamePlayHudMediator.h"
#include "panels/PanelsFixture.h"

namespace {

using ui::GamePlayHudMediator;

class GamePlayHud : public ui::testing::PanelsFixture {
protected:
    // Level 1 needs 50 points, level 2 70 more (120 in all); level 3 is the highest.
    GamePlayHud() {
        // Added to the level view before any test calls Start, so the table is complete when the
        // panel is first shown.
        _levelView->AddLvl(1);
        _levelView->AddReward(1, 50);
        _levelView->AddLvl(2);
        _levelView->AddReward(2, 70);
    }

    std::string ProgressText() const { return _gamePlay->_progressText->GetText(); }
    float Fill() const { return _gamePlay->_progressFillImage->FillAmount; }
};

TEST_F(GamePlayHud, ShowsCashLevelAndProgressOrMaxAtTheHighestLevel) {
    struct Case {
        int lvl, progress;
        const char* text;
        float fill;
    };
    // The total is cumulative, 50 + 70 = 120 at level 2, and so is the progress, which gives
    // 35/120 and not 35/70. At level 3 the progress no longer matters: 7 and 500 both read MAX
    // with a full bar.
    const Case cases[] = {
        {1, 0, "0/50", 0.0f}, {2, 35, "35/120", 35.0f / 120.0f}, {3, 7, "MAX", 1.0f}, {3, 500, "MAX", 1.0f}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Saved().Cash = 1234;
        Saved().SaveLvl(c.lvl);
        Saved().SaveProgress(c.progress);
        // The values are written while the panel is hidden, so each round tests what showing it
        // reads from the saved game.
        _hudManager->ShowAdditional<GamePlayHudMediator>();
        EXPECT_TRUE(_gamePlay->IsActive());
        // Two levels have a reward, and the level reached after the second makes three.
        EXPECT_EQ(_gamePlay->MaxLevels, 3);
        EXPECT_EQ(_gamePlay->_cashText->GetText(), core::MathUtil::NiceCash(1234));
        EXPECT_EQ(_gamePlay->_lvlText->GetText(), std::to_string(c.lvl));
        EXPECT_EQ(ProgressText(), c.text);
        EXPECT_FLOAT_EQ(Fill(), c.fill);
        _hudManager->HideAdditional<GamePlayHudMediator>();
        EXPECT_FALSE(_gamePlay->IsActive());
    }
}

TEST_F(GamePlayHud, RedrawsOnEveryChangeOfTheSavedGameAndALevelChangeOnlyMovesTheTotal) {
    Saved().SaveLvl(1);
    Saved().SaveProgress(40);
    Start();
    _hudManager->ShowAdditional<GamePlayHudMediator>();
    ASSERT_EQ(ProgressText(), "40/50");

    Saved().Cash = 75;
    Saved().SaveProgress(50);
    // Announces the writes above. The texts follow this call, as the steps after the level change
    // show.
    Saved().SetChanged();
    EXPECT_EQ(_gamePlay->_cashText->GetText(), "75");
    EXPECT_EQ(ProgressText(), "50/50");

    // The level rises: the total follows at once, the texts at the next change of the model.
    Saved().SaveLvl(2);
    // Moves MaxProgress from 50 to 120 without redrawing, so the text keeps the old total and
    // level until the next SetChanged.
    _manager->FireLevelChanged(2);
    EXPECT_EQ(_gamePlay->MaxProgress, 120);
    EXPECT_EQ(ProgressText(), "50/50");
    EXPECT_EQ(_gamePlay->_lvlText->GetText(), "1");
    Saved().SetChanged();
    EXPECT_EQ(ProgressText(), "50/120");
    EXPECT_EQ(_gamePlay->_lvlText->GetText(), "2");
}

TEST(HotelsButtonRule, ShowsInADevelopmentBuildOrOnceTheFirstHotelsElevatorIsBought) {
    engine::MemoryPrefsStore prefs;
    config::GameModel model(prefs);
    model.Hotel = 2;  // the rule looks at hotel 1 whichever hotel is played
    EXPECT_FALSE(GamePlayHudMediator::IsHotelsButtonVisible(false, model));
    EXPECT_TRUE(GamePlayHudMediator::IsHotelsButtonVisible(true, model));
    // The right elevator number but in the wrong hotel. The next purchase has the right hotel and
    // the wrong number, and only elevator 2 of hotel 1 satisfies the rule.
    model.SavePlaceIsPurchased("Hotel2Elevator2");
    EXPECT_FALSE(GamePlayHudMediator::IsHotelsButtonVisible(false, model));
    model.SavePlaceIsPurchased("Hotel1Elevator1");
    EXPECT_FALSE(GamePlayHudMediator::IsHotelsButtonVisible(false, model));
    model.SavePlaceIsPurchased(config::GameModel::GenerateEntityID(1, config::EntityType::Elevator, 2));
    EXPECT_TRUE(GamePlayHudMediator::IsHotelsButtonVisible(false, model));
    EXPECT_TRUE(GamePlayHudMediator::IsHotelsButtonVisible(true, model));
}

TEST_F(GamePlayHud, BuyingTheElevatorShowsTheHotelsButtonAtOnce) {
    Start();
    _hudManager->ShowAdditional<GamePlayHudMediator>();
    // Before the purchase the build kind alone decides, so comparing with the constant lets the
    // test hold in either build.
    EXPECT_EQ(_gamePlay->HotelsButtonVisible(), engine::kIsDevelopmentBuild);
    // Saved before the event is fired, since the rule reads the purchase from the saved game.
    Saved().SavePlaceIsPurchased("Hotel1Elevator2");
    _manager->FireElevatorPurchased();
    EXPECT_TRUE(_gamePlay->HotelsButtonVisible());
}

TEST_F(GamePlayHud, HidingRemovesEveryListenerShowAdded) {
    Start();
    // Others may already listen to these events, so the test compares with the counts before
    // showing and not with zero.
    const size_t levelListeners = _manager->LEVEL_CHANGED.Count();
    const size_t elevatorListeners = _manager->ELEVATOR_PURCHASED.Count();
    _hudManager->ShowAdditional<GamePlayHudMediator>();
    EXPECT_EQ(_manager->LEVEL_CHANGED.Count(), levelListeners + 1);
    for (engine::Button* button : {_gamePlay->_hotelsButton, _gamePlay->_playersButton,
                                   _gamePlay->_settingsButton, _gamePlay->_shopButton}) {
        EXPECT_EQ(button->ON_CLICK.Count(), 1u);
    }
    // Shown as an additional panel, it is listed apart from the one opened panel, which stays
    // empty.
    EXPECT_EQ(_hudManager->AdditionalHuds().size(), 1u);
    EXPECT_EQ(_hudManager->OpenedHud(), nullptr);

    _hudManager->HideAdditional<GamePlayHudMediator>();
    EXPECT_EQ(_manager->LEVEL_CHANGED.Count(), levelListeners);
    EXPECT_EQ(_manager->ELEVATOR_PURCHASED.Count(), elevatorListeners);
    for (engine::Button* button : {_gamePlay->_hotelsButton, _gamePlay->_playersButton,
                                   _gamePlay->_settingsButton, _gamePlay->_shopButton}) {
        // A listener left behind would be joined by another at the next show, and one click would
        // then act twice.
        EXPECT_EQ(button->ON_CLICK.Count(), 0u);
    }
    // Still bound to the saved game while hidden, ready for the next visit.
    EXPECT_EQ(_gamePlay->Model(), _manager->Model);
}

}  // namespace
