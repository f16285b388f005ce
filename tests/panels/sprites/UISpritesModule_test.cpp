/*
 * Checks how granted progress points turn into sprites that fly to the progress icon and count one
 * by one as they land. The fixture builds the view and its sprite pool; a test then adjusts the
 * level table, the saved model or the view, and calls Start to create the bed and subscribe to the
 * module's results. From there a test fires a grant on the manager, moves time on with Frame or
 * Advance, and compares the recorded events, the model, the joystick and the pool's counts.
 */
#include "panels/sprites/UISpritesModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/SpriteView.h"
#include "panels/sprites/SpritesTestBed.h"

namespace {

using testsupport::SpritesTestBed;
using ui::UISpritesModule;
using ui::UISpritesModuleView;

class ProgressSprites : public ::testing::Test {
protected:
    ProgressSprites() {
        _pool = &_bed.Pool("ProgressSprites", "templates/ProgressSprite", 3);
        // Stays in force until the constructor ends, so the view's icon and pool are both assigned
        // under the suspension.
        engine::Engine::LifecycleSuspension suspension(_bed._engine);
        _view = &_bed._game->AddComponent<UISpritesModuleView>();
        _view->_progressSprite = _bed._progressIcon;
        _view->_progressSpritePool = _pool;
    }

    // Kept apart from the constructor so that a test can first prepare levels, saved progress or
    // the view. Until it runs, _module is null and nothing is recorded.
    void Start() {
        _bed.Create();
        _module = _bed.Module<UISpritesModule>(*_view);
        _bed._manager->PROGRESS_CHANGED.Add([this](int progress) {
            _events.push_back("progress " + std::to_string(progress));
            // Sampled inside the event because a check after Advance would only see the joystick's
            // final state.
            _joystickDuringLanding.push_back(_bed._joystick->Enabled());
        });
        _bed._manager->LEVEL_CHANGED.Add(
            [this](int lvl) { _events.push_back("level " + std::to_string(lvl)); });
        _view->ON_ALL_FINISHED.Add([this](int count) { _events.push_back("all " + std::to_string(count)); });
    }

    config::GameModel& Model() { return *_bed._manager->Model; }

    // Declared first and therefore destroyed last: the module reference below is released while
    // the bed still exists.
    SpritesTestBed _bed;
    ui::ComponentPoolFactory* _pool = nullptr;
    UISpritesModuleView* _view = nullptr;
    std::shared_ptr<UISpritesModule> _module;
    // One list for all three handlers, so comparing it also checks the order between progress,
    // level and finish events.
    std::vector<std::string> _events;
    std::vector<bool> _joystickDuringLanding;
};

TEST_F(ProgressSprites, EachLandingSpriteAddsOnePointAndTheJoystickReturnsAfterTheLast) {
    _bed._levelView->AddLvl(1);
    // A need of 100 points keeps the five landings from raising the level, so no level event is
    // expected.
    _bed._levelView->AddReward(1, 100);
    Start();
    const int progress = Model().LoadProgress();

    _bed._manager->FireAddGameProgress({0, 0, 0}, 5);
    EXPECT_FALSE(_bed._joystick->Enabled());
    EXPECT_EQ(_pool->CountInstances(), 1);  // the first leaves at once

    // One more every 0.1 s: six frames of 1/60 s.
    for (int launched = 2; launched <= 5; ++launched) {
        for (int frame = 0; frame < 6; ++frame) _bed.Frame();
        // The exact count also requires that nothing lands during these 24 frames (0.4 s), because
        // a landed sprite leaves the count.
        EXPECT_EQ(_pool->CountInstances(), launched);
    }
    _bed.Advance(3.0);

    EXPECT_EQ(Model().LoadProgress(), progress + 5);
    const std::vector<std::string> expected{
        "progress " + std::to_string(progress + 1), "progress " + std::to_string(progress + 2),
        "progress " + std::to_string(progress + 3), "progress " + std::to_string(progress + 4),
        "progress " + std::to_string(progress + 5), "all 5"};
    EXPECT_EQ(_events, expected);
    EXPECT_EQ(_joystickDuringLanding, std::vector<bool>(5, false));
    EXPECT_TRUE(_bed._joystick->Enabled());
    EXPECT_EQ(_pool->CountInstances(), 0);  // every sprite is back in its pool
    EXPECT_EQ(_pool->CountQueued(), 5);
    // Each landed on the progress icon, at its normal size.
    engine::GameObject& parked = *_pool->GetGameObject().Find("Storage");
    ASSERT_EQ(parked.ChildCount(), 5u);
    for (size_t i = 0; i < parked.ChildCount(); ++i) {
        EXPECT_EQ(parked.Child(i).GetTransform().Position(), _bed._progressIcon->GetTransform().Position());
        EXPECT_EQ(parked.Child(i).GetTransform().LocalScale(), glm::vec3(1.0f));
    }
    // Saved point by point: a model loaded afresh sees them.
    EXPECT_EQ(config::GameModel::Load(_bed._prefs, *_bed._config)->LoadProgress(), progress + 5);
}

TEST_F(ProgressSprites, AGrantOfNothingShowsNothingAndLeavesTheJoystickOn) {
    Start();
    // Both grants go to the same started module, so the first must leave nothing behind that shows
    // up in the second.
    for (int delta : {0, -3}) {
        _bed._manager->FireAddGameProgress({0, 0, 0}, delta);
        _bed.Advance(0.5);
        EXPECT_TRUE(_bed._joystick->Enabled());
        EXPECT_EQ(_pool->CountInstances(), 0);
        EXPECT_TRUE(_events.empty());
    }
}

TEST_F(ProgressSprites, TheLandingThatCompletesALevelRaisesItAndLaterOnesCountTowardsTheNext) {
    // Level 1 needs 3 points, level 2 ten more; the table has room for level 3.
    _bed._levelView->AddLvl(1);
    _bed._levelView->AddReward(1, 3);
    _bed._levelView->AddLvl(2);
    _bed._levelView->AddReward(2, 10);
    _bed.AddArea(1, 250);
    _bed.AddArea(2, 900);
    Model().SaveLvl(1);
    // Starting from 1, four landings give 2, 3, 4 and 5. The 3 meets level 1's need, so the level
    // event falls between progress 3 and progress 4, and the count runs on without restarting.
    Model().SaveProgress(1);
    Start();

    _bed._manager->FireAddGameProgress({0, 0, 0}, 4);
    _bed.Advance(3.0);

    const std::vector<std::string> expected{"progress 2", "progress 3", "level 2",
                                            "progress 4", "progress 5", "all 4"};
    EXPECT_EQ(_events, expected);
    EXPECT_EQ(Model().LoadLvl(), 2);
    EXPECT_EQ(Model().LoadProgress(), 5);
    EXPECT_EQ(_module->LastLevelUpReward(), 250);  // the reward of the level just completed
    EXPECT_TRUE(_bed._levelUpView->IsActive());    // the level-up panel offers it
}

TEST_F(ProgressSprites, AtTheHighestLevelNoLandingRaisesTheLevel) {
    _bed._levelView->AddLvl(1);
    _bed._levelView->AddReward(1, 2);
    Model().SaveLvl(2);  // MaxLevels is 2
    // Already above the 2 points listed for level 1, so a shortage of points cannot be what holds
    // the level.
    Model().SaveProgress(7);
    Start();

    _bed._manager->FireAddGameProgress({0, 0, 0}, 3);
    _bed.Advance(3.0);
    EXPECT_EQ(Model().LoadLvl(), 2);
    EXPECT_EQ(Model().LoadProgress(), 10);
    EXPECT_EQ(_module->LastLevelUpReward(), 0);
    EXPECT_EQ(_events.back(), "all 3");
}

TEST_F(ProgressSprites, AGrantDuringAFlightJoinsItAndEveryPointCountsOnce) {
    Start();
    const int progress = Model().LoadProgress();
    _bed._manager->FireAddGameProgress({0, 0, 0}, 2);
    // Long enough for both sprites to launch, at 0 and about 0.1 s, yet the flight is still open
    // when the second grant comes.
    _bed.Advance(0.5);
    _bed._manager->FireAddGameProgress({50, 0, 0}, 3);
    _bed.Advance(4.0);
    EXPECT_EQ(Model().LoadProgress(), progress + 5);
    EXPECT_EQ(std::count(_events.begin(), _events.end(), "all 5"), 1);
    // Five progress events and one finish. Two separate flights would have ended with "all 2" and
    // "all 3", making seven.
    EXPECT_EQ(_events.size(), 6u);
    EXPECT_TRUE(_bed._joystick->Enabled());
}

TEST_F(ProgressSprites, WithoutSpritesToShowThePointsStillCount) {
    // Cleared before Start, so the module is obtained from a view that already lacks its pool.
    _view->_progressSpritePool = nullptr;
    Start();
    const int progress = Model().LoadProgress();
    _bed._manager->FireAddGameProgress({0, 0, 0}, 3);
    _bed.Advance(0.5);
    EXPECT_EQ(Model().LoadProgress(), progress + 3);
    EXPECT_TRUE(_bed._joystick->Enabled());
}

TEST_F(ProgressSprites, LeavingMidFlightKeepsTheLandedPointsAndParksTheRest) {
    Start();
    const int progress = Model().LoadProgress();
    _bed._manager->FireAddGameProgress({0, 0, 0}, 5);
    // Steps single frames to stop right at the first landing; the 600 frame limit (10 s) keeps a
    // flight that never lands from hanging the test.
    for (int frame = 0; frame < 600 && Model().LoadProgress() == progress; ++frame) _bed.Frame();
    ASSERT_EQ(Model().LoadProgress(), progress + 1);  // the first sprite has landed, the others fly

    _module->Dispose();
    EXPECT_EQ(_pool->CountInstances(), 0);
    EXPECT_TRUE(_bed._joystick->Enabled());
    // Time runs on after Dispose to show that no leftover flight adds a point later.
    _bed.Advance(3.0);
    EXPECT_EQ(Model().LoadProgress(), progress + 1);
    EXPECT_EQ(_bed._manager->ADD_GAME_PROGRESS.Count(), 0u);
}

}  // namespace
