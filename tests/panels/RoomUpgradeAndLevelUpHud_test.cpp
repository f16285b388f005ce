/*
 * Checks how the room-upgrade and level-up panels hand out what they owe. The upgrade panel offers
 * one slot per interior variant, and a tap saves the choice, announces the progress reward and
 * gives joystick and camera back to the player; quitting while it is open credits the progress
 * directly instead. Level-up panels each hold their own cash reward and pay it on closing, even
 * when two of them share one view. Saved values are also read through a freshly loaded model, to
 * show that they reached the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/LevelUpHudMediator.h"
#include "panels/PanelsFixture.h"
#include "panels/RoomSlotView.h"
#include "panels/RoomUpgradeHudMediator.h"

namespace {

using ui::LevelUpHudMediator;
using ui::RoomUpgradeHudMediator;

class RoomUpgradeHud : public ui::testing::PanelsFixture {
protected:
    RoomUpgradeHud() {
        _levelView->AddLvl(1);
        _levelView->AddReward(1, 20);
        _view = &Room(RoomConfig(1, 1));  // three interior variants, upgrade reward 5
        _view->GetTransform().SetPosition({4, 0, 2});
        // Records each announced grant with its position, so tests can tell a reward sent through
        // the event from one credited straight to the saved progress.
        _manager->ADD_GAME_PROGRESS.Add([this](glm::vec3 position, int delta) {
            _progressFrom.push_back(position);
            _progressGranted.push_back(delta);
        });
        _manager->LEVEL_CHANGED.Add([this](int) { ++_levelEvents; });
    }

    // The order matters: the room is built after Start(), and its level and variant are set before
    // the panel opens and reads them. The camera is put on the player first, so that its return on
    // closing can be checked.
    void Open() {
        Start();
        _room = BuildRoom(*_view);
        _room->Model()->Lvl = 1;  // just raised
        _room->Model()->VisualIndex = 2;
        _camera->SetTarget(&_player->GetTransform());
        _mediator = _hudManager->ShowAdditional<RoomUpgradeHudMediator>(*_room);
    }

    level::RoomView* _view = nullptr;
    std::shared_ptr<level::RoomController> _room;
    std::shared_ptr<RoomUpgradeHudMediator> _mediator;
    std::vector<glm::vec3> _progressFrom;
    std::vector<int> _progressGranted;
    int _levelEvents = 0;
};

TEST_F(RoomUpgradeHud, OffersEveryInteriorAndTheShownOneStillSavesPaysAndCloses) {
    Open();
    EXPECT_TRUE(_roomUpgrade->IsActive());
    EXPECT_FALSE(_joystick->Enabled());
    // The label is one above the stored level: Lvl 1 reads as "Level 2".
    EXPECT_EQ(_roomUpgrade->_lvlText->GetText(), "Level 2");
    EXPECT_EQ(_camera->Target(), &_view->GetTransform());
    ASSERT_EQ(_mediator->Slots().size(), 3u);
    ASSERT_EQ(_roomUpgrade->Container()->GetGameObject().ChildCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(_mediator->Slots()[static_cast<size_t>(i)]->Index(), i);
        EXPECT_EQ(_mediator->Slots()[static_cast<size_t>(i)]->_icon->Sprite, "Inside" + std::to_string(i));
    }

    int notified = 0;
    struct Watch : core::IObserver {
        int* count;
        void OnObjectChanged(core::Observable&) override { ++*count; }
    } watch;
    watch.count = &notified;
    _room->Model()->AddObserver(&watch);

    // The variant already on show.
    Tap(_mediator->Slots()[2]->_button);
    // The room outlives this local observer, so the observer must be taken off before the test
    // returns.
    _room->Model()->RemoveObserver(&watch);
    EXPECT_EQ(Saved().LoadPlaceVisualIndex(_room->Model()->ID), 2);
    // The observer is told once even though the index stays at 2, since choosing the shown variant
    // still counts as a choice.
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(_progressGranted, std::vector<int>{5});
    EXPECT_EQ(_progressFrom.at(0), glm::vec3(4, 0, 2));
    EXPECT_TRUE(_joystick->Enabled());
    EXPECT_EQ(_camera->Target(), &_player->GetTransform());
    EXPECT_FALSE(_roomUpgrade->IsActive());
    EXPECT_TRUE(_mediator->Slots().empty());
    // The mediator's slot list is empty at once; the slot objects are counted only after a frame
    // has passed.
    Step();
    EXPECT_EQ(_roomUpgrade->Container()->GetGameObject().ChildCount(), 0u);

    // Choosing again next time offers fresh slots only.
    _mediator = _hudManager->ShowAdditional<RoomUpgradeHudMediator>(*_room);
    EXPECT_EQ(_roomUpgrade->Container()->GetGameObject().ChildCount(), 3u);
    Tap(_mediator->Slots()[0]->_button);
    EXPECT_EQ(_room->Model()->VisualIndex, 0);
    EXPECT_EQ(Saved().LoadPlaceVisualIndex(_room->Model()->ID), 0);
    EXPECT_EQ(_progressGranted, (std::vector<int>{5, 5}));
}

TEST_F(RoomUpgradeHud, QuittingWhileOpenCreditsTheRewardAndMayRaiseTheLevelWithoutAPanel) {
    struct Case {
        int progress;
        int expectedLvl;
    };
    // Level 1 needs 20 points and the upgrade gives 5: 10 + 5 = 15 stays on level 1, 15 + 5 = 20
    // just reaches level 2, and 19 + 5 = 24 passes it. The surplus is kept, as the saved progress
    // reads 24 afterwards.
    for (const Case c : {Case{10, 1}, Case{15, 2}, Case{19, 2}}) {
        SCOPED_TRACE(c.progress);
        Saved().SaveLvl(1);
        Saved().SaveProgress(c.progress);
        // Paying for the upgrade granted its points (the room does that as it opens the panel).
        _manager->GrantProgress(5);
        // Only the first pass starts the game and builds the room. Later passes reuse both and
        // open a new mediator, the previous one having been hidden at the end of its pass.
        if (_mediator == nullptr) {
            Open();
        } else {
            _mediator = _hudManager->ShowAdditional<RoomUpgradeHudMediator>(*_room);
        }
        _roomUpgrade->OnApplicationQuit();
        EXPECT_EQ(Saved().LoadProgress(), c.progress + 5);
        EXPECT_EQ(Saved().LoadLvl(), c.expectedLvl);
        // Written through to the store: a fresh load sees it.
        EXPECT_EQ(config::GameModel::Load(_prefs, *_config)->LoadProgress(), c.progress + 5);
        // The quit path raises neither the progress event nor the level event, so nothing reacts
        // by opening a level-up panel.
        EXPECT_TRUE(_progressGranted.empty());
        EXPECT_EQ(_levelEvents, 0);
        for (const auto& mediator : _hudManager->AdditionalHuds())
            EXPECT_EQ(dynamic_cast<LevelUpHudMediator*>(mediator.get()), nullptr);
        _hudManager->HideAdditional<RoomUpgradeHudMediator>();
    }
    // Closed, it no longer listens for the quit.
    const int progress = Saved().LoadProgress();
    _roomUpgrade->OnApplicationQuit();
    EXPECT_EQ(Saved().LoadProgress(), progress);
}

TEST_F(RoomUpgradeHud, ARoomWithoutVariantsKeepsItsLookRatherThanLeaveThePlayerStuck) {
    // Cleared before Open(), so the panel finds no variant to offer. It then closes itself as if
    // the current look, index 2, had been chosen: the reward is granted and the index saved.
    _view->_insideWalls->_icons.clear();
    Open();
    EXPECT_FALSE(_roomUpgrade->IsActive());
    EXPECT_TRUE(_joystick->Enabled());
    EXPECT_EQ(_progressGranted, std::vector<int>{5});
    EXPECT_EQ(Saved().LoadPlaceVisualIndex(_room->Model()->ID), 2);
}

class LevelUpHud : public ui::testing::PanelsFixture {};

TEST_F(LevelUpHud, TwoLevelUpsShareTheViewAndOneTapPaysBoth) {
    Start();
    Saved().Cash = 100;
    Saved().SaveLvl(2);
    _hudManager->ShowAdditional<LevelUpHudMediator>(250);
    EXPECT_EQ(_levelUp->_lvlText->GetText(), "2");
    EXPECT_EQ(_levelUp->_rewardText->GetText(), std::string(game::GameConstants::CashIcon) + " 250");
    Saved().SaveLvl(3);
    _hudManager->ShowAdditional<LevelUpHudMediator>(900);
    EXPECT_EQ(_levelUp->_lvlText->GetText(), "3");
    EXPECT_EQ(_levelUp->_rewardText->GetText(), std::string(game::GameConstants::CashIcon) + " 900");

    // Both mediators listen to the same close button, so one tap pays 250 and 900 on top of 100,
    // giving 1250. Each then removes its listener, which leaves the click count at 0.
    Tap(_levelUp->CloseButton());
    EXPECT_EQ(Saved().Cash, 100 + 250 + 900);
    EXPECT_EQ(config::GameModel::Load(_prefs, *_config)->Cash, 100 + 250 + 900);
    EXPECT_FALSE(_levelUp->IsActive());
    EXPECT_EQ(_levelUp->CloseButton()->ON_CLICK.Count(), 0u);
}

TEST_F(LevelUpHud, ClosingPaysExactlyItsOwnRewardWhateverHappenedMeanwhile) {
    Start();
    Saved().Cash = 40;
    _hudManager->ShowAdditional<LevelUpHudMediator>(300);
    Saved().Cash = 7;  // spent on a purchase while the panel was open
    Step(10);
    // The reward is added to the cash held at closing: 7 + 300 = 307, not the 340 that a total
    // worked out on opening would give.
    Tap(_levelUp->CloseButton());
    EXPECT_EQ(Saved().Cash, 307);
    // A closed panel pays nothing more, even when hidden again by the manager.
    _hudManager->HideAdditional<LevelUpHudMediator>();
    EXPECT_EQ(Saved().Cash, 307);
}

}  // namespace
