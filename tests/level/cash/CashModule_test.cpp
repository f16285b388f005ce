/*
 * Follows cash through the module: from a pile's model to packs on its slots, from the pile into
 * the wallet, and from the player to a place being paid. Amounts move in the models at once, while
 * the packs are pooled pictures that catch up over later frames. That is why the tests check model
 * values right after a frame or a change, and the packs only after advancing the virtual clock.
 * Start has to run before piles are added, because they are registered with the module it creates.
 */
#include "level/cash/CashModule.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/StateManager.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "level/cash/CashController.h"
#include "level/cash/CashStates.h"
#include "level/cash/CashTestBed.h"
#include "level/cash/CashView.h"
#include "support/EventSpy.h"

namespace {

using level::CashController;
using level::CashPileView;
using testsupport::CashTestBed;

float Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b);
}

class CashModuleTest : public ::testing::Test {
protected:
    CashTestBed _bed{4};
};

TEST_F(CashModuleTest, ASavedPileFliesInFromAbovePileAndSettlesOnItsSlots) {
    _bed.Start();
    auto place = _bed.AddPile("Room0", {4, 0, 2}, 7);
    _bed.Frame();  // the pile starts and shows its amount

    auto& packs = place.view->Cashes();
    // One pack stands for two cash, so 7 gives 3 packs and the odd unit is not shown.
    ASSERT_EQ(packs.size(), 3u);
    for (const auto& pack : packs) {
        // Packs begin three units above the pile's position, not above their own slots, so all
        // three share one starting point.
        EXPECT_LT(Distance(pack->Transform().Position(), glm::vec3(4, 3, 2)), 1e-4f);
    }
    EXPECT_EQ(_bed._manager->Items().size(), 1u);  // its zone is registered

    _bed.Advance(0.5);
    for (size_t k = 0; k < packs.size(); ++k) {
        // Compared exactly, without a tolerance: a landed pack must be put on its slot and not
        // merely end up close to it.
        EXPECT_EQ(packs[k]->Transform().Position(),
                  glm::vec3(4, 0, 2) + CashPileView::SlotOffset(static_cast<int>(k)));
        EXPECT_NE(std::dynamic_pointer_cast<level::CashIdleState>(packs[k]->StateManager()->Current()),
                  nullptr);
    }
}

TEST_F(CashModuleTest, RisingSendsPacksToTheNextSlotsAndFallingSendsTheTopOnesToThePlayerAtOnce) {
    // Twenty units away, far outside the collection radius of 1, so only the changes made by this
    // test move the packs.
    _bed.AddPlayer({20, 0, 0});
    _bed.Start();
    auto place = _bed.AddPile("Room0", {0, 0, 0}, 4);
    _bed.Frame();
    ASSERT_EQ(place.view->Cashes().size(), 2u);

    testsupport::EventSpy toPile(place.view->CASH_FLY_TO_PILE);
    testsupport::EventSpy toPlayer(place.view->CASH_FLY_TO_PLAYER);

    place.model->Cash = 10;
    place.model->SetChanged();
    const std::vector<glm::vec3> slots = toPile.Values<1>();
    ASSERT_EQ(slots.size(), 3u);
    // Going from 4 to 10 cash means going from 2 packs to 5, so the new ones take slots 2, 3 and
    // 4. The pile lies at the origin, which makes the slot offsets equal to the positions.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(slots[static_cast<size_t>(i)], CashPileView::SlotOffset(i + 2));
    EXPECT_EQ(place.view->Cashes().size(), 5u);  // the pool of 4 made one more

    place.model->Cash = 0;
    place.model->SetChanged();
    EXPECT_EQ(toPlayer.Values<1>(), (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_TRUE(place.view->Cashes().empty());
    // The packs have left the pile's list but are still flying, so the module holds them until
    // they arrive.
    EXPECT_EQ(_bed._module->TempCashes().size(), 5u);

    // They reach the player (who walks on meanwhile) and go back to the pool.
    _bed.Frames(3);
    _bed.PlayerTransform().SetPosition({21, 0, 1});
    _bed.Advance(0.5);
    EXPECT_TRUE(_bed._module->TempCashes().empty());
    EXPECT_EQ(_bed._view->CountInstances(), 0);
    // The pool keeps the extra pack as well, so five are queued although it started with four.
    EXPECT_EQ(_bed._view->CountQueued(), 5);
}

TEST_F(CashModuleTest, StandingOnPilesPutsEveryPileInReachIntoTheWalletInOneCheckAndSavesIt) {
    _bed.AddPlayer({0, 0, 0});
    _bed.Start();
    const int64_t wallet = _bed._manager->Model->Cash;
    auto left = _bed.AddPile("Room0", {-0.5f, 0, 0}, 7);
    // An amount beyond 32 bits shows that the sum is carried in 64 bits all the way to the store.
    auto right = _bed.AddPile("Room1", {0, 0, 0.5f}, 5'000'000'000);
    auto far = _bed.AddPile("Room2", {0, 0, 1.0f}, 9);  // exactly at the radius: out of reach

    _bed.Frame();  // the first check is due at once
    EXPECT_EQ(_bed._manager->Model->Cash, wallet + 7 + 5'000'000'000);
    EXPECT_EQ(left.model->Cash, 0);
    EXPECT_EQ(right.model->Cash, 0);
    EXPECT_EQ(far.model->Cash, 9);

    // Written through: a model loaded afresh from the store sees the wallet and the empty piles.
    auto reloaded = config::GameModel::Load(_bed._prefs, *_bed._config);
    EXPECT_EQ(reloaded->Cash, wallet + 7 + 5'000'000'000);
    EXPECT_EQ(reloaded->LoadPlaceCash("Room0"), 0);
    EXPECT_EQ(reloaded->LoadPlaceCash("Room1"), 0);

    // The packs are only the picture: they fly to the player and disappear.
    _bed.Advance(0.5);
    EXPECT_TRUE(left.view->Cashes().empty());
    EXPECT_TRUE(_bed._module->TempCashes().empty());
    // The pile out of reach still holds 9 and so keeps its 4 packs; every other instance has gone
    // back to the pool.
    EXPECT_EQ(_bed._view->CountInstances(), static_cast<int>(far.view->Cashes().size()));
}

TEST_F(CashModuleTest, PilesAreCheckedTenTimesASecondAndAnEmptyPileIsLeftAlone) {
    _bed.AddPlayer({0, 0, 0});
    _bed.Start();
    auto place = _bed.AddPile("Room0", {0, 0, 0}, 0);
    struct Counter : core::IObserver {
        int count = 0;
        void OnObjectChanged(core::Observable&) override { ++count; }
    } walletChanges;
    _bed._manager->Model->AddObserver(&walletChanges);

    _bed.Frame();  // a check, with nothing to collect
    EXPECT_EQ(walletChanges.count, 0);

    place.model->Cash = 4;
    place.model->SetChanged();
    _bed.Frame();  // the next check is not due yet
    EXPECT_EQ(place.model->Cash, 4);
    // A tenth of a second makes the next check due, whatever part of the interval the single
    // frames have already used.
    _bed.Advance(0.1);
    EXPECT_EQ(place.model->Cash, 0);
    // The whole pile reaches the wallet as a single change, so observers are told once.
    EXPECT_EQ(walletChanges.count, 1);
    // The model outlives this local observer and holds a plain pointer to it, so it must be
    // removed before the function ends. The checks above are EXPECTs, which do not return early,
    // so this line is reached.
    _bed._manager->Model->RemoveObserver(&walletChanges);
}

TEST_F(CashModuleTest, WithoutAPlayerNothingIsCollectedAndPayingFliesNothing) {
    _bed.Start();
    auto place = _bed.AddPile("Room0", {0, 0, 0}, 8);
    const int64_t wallet = _bed._manager->Model->Cash;
    for (int i = 0; i < 30; ++i) {
        _bed._manager->FireFlyToRemoveCash({0, 2, 0});
        _bed.Frame();
    }
    EXPECT_EQ(_bed._manager->Model->Cash, wallet);
    EXPECT_EQ(place.model->Cash, 8);
    EXPECT_TRUE(_bed._module->TempCashes().empty());
}

TEST_F(CashModuleTest, PayingSendsAPackAtMostOncePerTenthOfASecondAndDropsTheExcess) {
    _bed.AddPlayer({1, 0, 1});
    _bed.Start();
    _bed.Frame();

    const glm::vec3 label{5, 2, 5};
    double accumulated = 0.0;
    int expected = 0;
    int sent = 0;
    size_t before = 0;
    for (int frame = 0; frame < 90; ++frame) {
        _bed.Frame();
        accumulated += _bed._timer->DeltaTime();
        // Mirrors the module's own timer, which goes back to zero after a pack instead of carrying
        // the remainder over. At 16–17 ms a frame a tenth of a second takes 6 or 7 frames, so 90
        // frames give between 12 and 15 packs.
        if (accumulated >= level::CashModule::_cashFlyToRemoveRate) {
            accumulated = 0.0;
            ++expected;
        }
        // No frame runs between the two size readings, so growth can only come from this one call
        // and landing packs do not disturb the count.
        before = _bed._module->TempCashes().size();
        _bed._manager->FireFlyToRemoveCash(label);
        if (_bed._module->TempCashes().size() > before) {
            ++sent;
            EXPECT_EQ(_bed._module->CashFlyToRemoveTimer(), 0.0f);
            const auto& pack = _bed._module->TempCashes().back();
            // Packs leave from 1.5 above the player's position, not from the floor.
            EXPECT_EQ(pack->Transform().Position(), glm::vec3(1, 1.5f, 1));
        }
    }
    EXPECT_EQ(sent, expected);
    EXPECT_GE(sent, 12);  // 1.5 s of paying at 16–17 ms frames
    EXPECT_LE(sent, 15);

    // Each pack disappears at the label and goes back to the pool.
    _bed.Advance(0.5);
    EXPECT_TRUE(_bed._module->TempCashes().empty());
    EXPECT_EQ(_bed._view->CountInstances(), 0);
}

TEST_F(CashModuleTest, APackOnItsWayToThePileMayBeCollectedBeforeItLands) {
    _bed.AddPlayer({10, 0, 0});
    _bed.Start();
    auto place = _bed.AddPile("Room0", {0, 0, 0}, 2);
    _bed.Frames(5);  // halfway down
    const glm::vec3 midFlight = place.view->Cashes().at(0)->Transform().Position();
    // A landed pack in the lowest layer lies at 0.13, so a height above 0.2 proves that this one
    // is still in the air.
    ASSERT_GT(midFlight.y, 0.2f);

    _bed.PlayerTransform().SetPosition({0, 0, 0.5f});
    _bed.Advance(0.1);
    ASSERT_EQ(_bed._module->TempCashes().size(), 1u);
    _bed.Advance(0.5);
    EXPECT_TRUE(_bed._module->TempCashes().empty());
    EXPECT_EQ(place.model->Cash, 0);
}

TEST_F(CashModuleTest, DisposeReturnsEveryPackAndStopsListening) {
    // The player stands about 1.41 from the pile, outside the radius of 1. The pile therefore
    // keeps its 6 packs until Dispose has to return them.
    _bed.AddPlayer({1, 0, 1});
    _bed.Start();
    auto place = _bed.AddPile("Room0", {0, 0, 0}, 12);
    _bed.Frame();
    _bed._manager->FireFlyToRemoveCash({3, 1, 3});
    _bed.Advance(0.1);
    _bed._manager->FireFlyToRemoveCash({3, 1, 3});
    ASSERT_GT(_bed._view->CountInstances(), 0);

    _bed._module->Dispose();
    EXPECT_EQ(_bed._view->CountInstances(), 0);
    EXPECT_TRUE(place.view->Cashes().empty());
    EXPECT_TRUE(_bed._module->TempCashes().empty());
    EXPECT_TRUE(_bed._manager->Items().empty());

    // Nothing answers any more, and nothing still running touches a pack.
    place.model->Cash = 20;
    place.model->SetChanged();
    _bed._manager->FireFlyToRemoveCash({3, 1, 3});
    _bed.Advance(0.5);
    EXPECT_EQ(_bed._view->CountInstances(), 0);
    EXPECT_EQ(_bed._manager->FLY_TO_REMOVE_CASH.Count(), 0u);
}

}  // namespace
