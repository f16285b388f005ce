/*
 * Drives cleaners through their whole life: hidden, for sale, idle, walking to a zone, cleaning
 * and walking home. Each test first writes the save and creates the room and cleaner views, and
 * then StartModule builds the controllers from them. Work is shared out by claiming: a cleaner
 * that picks a room's zone takes it out of the manager's registered items, so neither the player
 * nor another cleaner can take it. Time passes only through Step, either directly or inside
 * RunUntil.
 */
#include "level/cleaner/CleanerStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "config/StaffConfig.h"
#include "engine/Log.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/render/ParticleBurst.h"
#include "level/LevelFixture.h"
#include "level/cleaner/CleanerController.h"
#include "level/cleaner/CleanerView.h"
#include "level/item/ItemRoomController.h"
#include "level/room/RoomStates.h"

namespace level::testing {
namespace {

// Cleaners of area 1 at home spots south of two used rooms of area 1. Without a navigation mesh
// figures walk straight lines; cleaning a piece takes the room's 2 s.
class Cleaners : public LevelFixture {
protected:
    Cleaners() {
        Area(AreaConfig(1, 1));
        // With area 1 owned, its cleaners can appear; a test that needs a missing area names
        // another number.
        Saved().SavePlaceIsPurchased("Hotel1Area1");
    }

    std::shared_ptr<config::CleanerConfig> CleanerConfig(int number, int area, int price = 25) {
        auto config = std::make_shared<config::CleanerConfig>();
        config->Number = number;
        config->Area = area;
        config->PricePurchase = price;
        // Zero progress puts the cleaner up for sale from the start.
        config->TargetPurchaseProgress = 0;
        // Level i: progress 0, price 20, 2 + 2 i metres a second.
        for (int i = 0; i < 3; ++i) config->Lvls.push_back({0, 20, 2.0f + 2.0f * static_cast<float>(i)});
        return config;
    }

    CleanerView& Cleaner(std::shared_ptr<config::CleanerConfig> config, const glm::vec3& home) {
        engine::GameObject& object = _root.CreateChild("Cleaner");
        auto& view = object.AddComponent<CleanerView>();
        view._type = config::EntityType::Cleaner;
        view._config = std::move(config);
        view._hudView = &Label(object);
        view._itemBuyUpdateView = &Zone(object, "Buy", ItemType::BuyUpdate);
        engine::GameObject& unit = object.CreateChild("Unit");
        // The unit's position at build time serves as its home, the spot it walks back to when
        // there is no work.
        unit.GetTransform().SetPosition(home);
        view._unitView = &unit.AddComponent<CleanerUnitView>();
        view._unitView->_navigationAgent = &unit.AddComponent<engine::NavigationAgent>();
        view._unitView->_particles = &unit.CreateChild("Sparkles").AddComponent<engine::ParticleBurst>();
        return view;
    }

    RoomView& UsedRoom(int number, const glm::vec3& position) {
        Saved().SavePlaceIsPurchased("Hotel1Room" + std::to_string(number));
        // Used on top of purchased is what gives the cleaners work; a room that is only purchased
        // has none for them.
        Saved().SavePlaceIsUsed("Hotel1Room" + std::to_string(number), true);
        RoomView& view = Room(RoomConfig(number, 1), 2);
        view.GetTransform().SetPosition(position);
        return view;
    }

    CleanerController& Built(size_t index = 0) { return *_module->Cleaners().at(index); }

    bool Registered(const ItemController* zone) const {
        const auto& items = _manager->Items();
        // Compares addresses, so another zone of the same kind or place does not count as this
        // one.
        return std::any_of(items.begin(), items.end(),
                           [zone](const auto& item) { return item.get() == zone; });
    }

    template <class TState>
    static bool IsIn(const CleanerController& cleaner) {
        // The cast gives null for a different state and also for an empty pointer, so a cleaner
        // without a state is simply not in it.
        return dynamic_cast<TState*>(cleaner.Current().get()) != nullptr;
    }

    // Frames until the condition holds, at most `seconds` of game time; whether it did.
    template <class F>
    bool RunUntil(F done, double seconds) {
        // The condition is tested before each step and once more after the last. One that already
        // holds costs no time, and one met by the final step still counts.
        const double end = _timer->Time() + seconds;
        while (_timer->Time() < end) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

TEST_F(Cleaners, ABoughtCleanerCleansEachZoneOfAUsedRoomAndWalksHome) {
    Saved().SavePlaceIsPurchased("Hotel1Cleaner0");
    UsedRoom(0, {0, 0, 4});
    Cleaner(CleanerConfig(0, 1), {0, 0, -4});
    StartModule();
    const auto& room = _manager->Rooms.at(0);
    CleanerController& cleaner = Built();

    // Sent at once to the first zone, which it has claimed: the player can no longer find it.
    ASSERT_TRUE(IsIn<CleanerWalkToItemState>(cleaner));
    EXPECT_EQ(cleaner.ClaimedItem(), room->Items()[0].get());
    EXPECT_FALSE(Registered(room->Items()[0].get()));
    EXPECT_TRUE(Registered(room->Items()[1].get()));

    // The player and the cleaner never work the same zone: a claimed zone is never registered.
    bool shared = false;
    const bool clean = RunUntil(
        [&] {
            // Looked at in every frame and never reset, so even a single frame in which a claimed
            // zone is registered makes the test fail.
            if (cleaner.ClaimedItem() != nullptr && Registered(cleaner.ClaimedItem())) shared = true;
            return room->IsAvailable;
        },
        30.0);
    ASSERT_TRUE(clean);
    EXPECT_FALSE(shared);
    EXPECT_TRUE(dynamic_cast<RoomAvailableState*>(room->CurrentState().get()) != nullptr);
    ASSERT_TRUE(RunUntil([&] { return IsIn<CleanerIdleState>(cleaner); }, 10.0));
    // Home is compared with a small tolerance, because a walking figure stops near its target and
    // not exactly on it.
    EXPECT_LT(glm::distance(cleaner.UnitView().Position(), glm::vec3(0, 0, -4)), 0.06f);
}

TEST_F(Cleaners, ASecondCleanerTakesTheOtherRoomAndNewWorkTurnsACleanerWalkingHome) {
    Saved().SavePlaceIsPurchased("Hotel1Cleaner0");
    Saved().SavePlaceIsPurchased("Hotel1Cleaner1");
    UsedRoom(0, {-3, 0, 4});
    Cleaner(CleanerConfig(0, 1), {-3, 0, -4});
    Cleaner(CleanerConfig(1, 1), {3, 0, -4});
    // Purchased but not saved as used, so room 1 offers no work at the start. Both cleaners go to
    // room 0 and claim its first and second zones.
    Saved().SavePlaceIsPurchased("Hotel1Room1");
    Room(RoomConfig(1, 1), 2).GetTransform().SetPosition({3, 0, 4});
    StartModule();
    const auto& first = _manager->Rooms.at(0);
    const auto& second = _manager->Rooms.at(1);
    CleanerController& a = Built(0);
    CleanerController& b = Built(1);
    EXPECT_EQ(a.ClaimedItem(), first->Items()[0].get());
    EXPECT_EQ(b.ClaimedItem(), first->Items()[1].get());

    ASSERT_TRUE(
        RunUntil([&] { return IsIn<CleanerWalkHomeState>(a) || IsIn<CleanerWalkHomeState>(b); }, 20.0));
    // Either cleaner may run out of work first, so the test follows whichever is on its way home.
    CleanerController& walking = IsIn<CleanerWalkHomeState>(a) ? a : b;
    // Ten more steps make sure that the cleaner really is under way, so the turn below interrupts
    // a walk and not its first frame.
    Step(10);
    ASSERT_TRUE(IsIn<CleanerWalkHomeState>(walking));
    // The second room becomes used while it walks home: it turns to it at once.
    second->SwitchToState(std::make_shared<RoomUsedState>());
    EXPECT_TRUE(IsIn<CleanerWalkToItemState>(walking));
    EXPECT_EQ(walking.ClaimedItem(), second->Items()[0].get());
}

TEST_F(Cleaners, PurchaseStepsTakeNoMoreThanIsOwedAndWhatIsOwedSurvivesARestart) {
    Saved().Cash = 7;
    CleanerView& view = Cleaner(CleanerConfig(0, 1, 25), {0, 0, -4});
    StartModule();
    CleanerController& cleaner = Built();
    ASSERT_TRUE(IsIn<CleanerReadyToPurchaseState>(cleaner));
    EXPECT_FALSE(cleaner.UnitView().GetGameObject().ActiveSelf());
    cleaner.ItemBuyUpdate()->FirePlayerOnItem();
    // A step takes no more than the wallet holds: 7 of the 25 are paid and 18 remain.
    // PricePurchase is the amount still owed, not the full price.
    EXPECT_EQ(cleaner.Model()->PricePurchase, 18);
    EXPECT_EQ(Saved().Cash, 0);

    // A new visit builds the cleaner again: the 7 paid are not lost.
    cleaner.Dispose();
    CleanerController again(view, _context);
    EXPECT_EQ(again.Model()->PricePurchase, 18);

    // 18 owed with a full wallet: 10 then 8, not 10 and 10.
    Saved().Cash = 100;
    again.ItemBuyUpdate()->FirePlayerOnItem();
    again.ItemBuyUpdate()->FirePlayerOnItem();
    // 100 less the 18 owed leaves 82; a second full step of 10 would have left 80.
    EXPECT_EQ(Saved().Cash, 82);
    EXPECT_TRUE(again.Model()->IsPurchased());
    EXPECT_TRUE(Saved().LoadPlaceIsPurchased("Hotel1Cleaner0"));
    EXPECT_TRUE(dynamic_cast<CleanerIdleState*>(again.Current().get()) != nullptr);
    // Both controllers use the same view, so the burst played by the second can be read through
    // the first, which the module still holds.
    EXPECT_EQ(cleaner.UnitView()._particles->PlayCount(), 1);
    // The module does not know this local controller, so the test must dispose it while the
    // fixture's services still exist.
    again.Dispose();
}

TEST_F(Cleaners, UpgradesRaiseTheSpeedFromTheNextWalkAndTheLastLevelHidesTheZone) {
    Saved().SavePlaceIsPurchased("Hotel1Cleaner0");
    // The room is about 44 units from home, some 22 s at speed 2. The cleaner is therefore still
    // on its first walk during all the upgrades, and arrives within the 30 s allowed below.
    UsedRoom(0, {0, 0, 40});
    Cleaner(CleanerConfig(0, 1), {0, 0, -4});
    StartModule();
    CleanerController& cleaner = Built();
    ASSERT_TRUE(IsIn<CleanerWalkToItemState>(cleaner));
    const auto speed = [&] { return cleaner.UnitView().NavigationAgent()->Speed(); };
    EXPECT_FLOAT_EQ(speed(), 2.0f);
    ASSERT_TRUE(Registered(cleaner.ItemBuyUpdate().get()));
    // A level costs 20 and a step pays 10, so two steps buy one level.
    cleaner.ItemBuyUpdate()->FirePlayerOnItem();
    cleaner.ItemBuyUpdate()->FirePlayerOnItem();
    EXPECT_EQ(cleaner.Model()->Lvl, 1);
    EXPECT_EQ(Saved().LoadPlaceLvl("Hotel1Cleaner0"), 1);
    EXPECT_FLOAT_EQ(cleaner.Model()->Speed, 4.0f);
    EXPECT_FLOAT_EQ(speed(), 2.0f);  // this walk goes on at its speed

    cleaner.ItemBuyUpdate()->FirePlayerOnItem();
    cleaner.ItemBuyUpdate()->FirePlayerOnItem();
    EXPECT_EQ(cleaner.Model()->Lvl, 2);
    // Level 2 is the last of three, counted from 0; with nothing left to buy, both the zone and
    // its label disappear.
    EXPECT_TRUE(cleaner.Model()->IsMaxed());
    EXPECT_FALSE(Registered(cleaner.ItemBuyUpdate().get()));
    EXPECT_FALSE(cleaner.View().HudView().GetGameObject().ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return IsIn<CleanerCleaningState>(cleaner); }, 30.0));
    // The agent takes its speed when a walk begins, so the new value shows only after the first
    // zone is done. Whether the next walk leads to another zone or home makes no difference.
    ASSERT_TRUE(RunUntil(
        [&] { return IsIn<CleanerWalkToItemState>(cleaner) || IsIn<CleanerWalkHomeState>(cleaner); }, 10.0));
    EXPECT_FLOAT_EQ(speed(), 6.0f);
    EXPECT_FALSE(Registered(cleaner.ItemBuyUpdate().get()));
}

TEST_F(Cleaners, ACleanerOfAMissingAreaStaysHiddenAndTheAreaIsLoggedOnce) {
    // The log sink is shared by the whole process, so lines left by earlier tests would otherwise
    // be counted.
    engine::LogSink::Instance().Clear();
    Saved().SavePlaceIsPurchased("Hotel1Cleaner0");
    Cleaner(CleanerConfig(0, 9), {0, 0, -4});
    StartModule();
    CleanerController& cleaner = Built();
    // Each progress change makes the cleaner look at its conditions again; it must stay hidden
    // every time without logging the missing area anew.
    for (int progress = 1; progress <= 3; ++progress) _manager->FireProgressChanged(progress);
    EXPECT_TRUE(IsIn<CleanerHiddenState>(cleaner));
    EXPECT_FALSE(cleaner.UnitView().GetGameObject().ActiveSelf());
    int logged = 0;
    for (const engine::LogLine& line : engine::LogSink::Instance().Lines())
        logged += line.text.find("Area 9 not found") != std::string::npos ? 1 : 0;
    EXPECT_EQ(logged, 1);
}

}  // namespace
}  // namespace level::testing
