/*
 * Checks the game manager's registries of zones, rooms, toilets and areas, and its accounting of
 * progress points, levels and level-up rewards. The registry tests fill the manager by hand and
 * ask its finders for an answer, with the player standing at the origin. The progress tests feed
 * points through a small level table and compare the manager's events, the area rewards and the
 * cash with what the model has stored. Stored values live in a memory store that tells written
 * entries from saved ones, so a restart can be imitated by building a second manager from the
 * saved entries alone.
 */
#include "level/world/GameManager.h"

#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/area/AreaController.h"
#include "level/item/ItemController.h"
#include "level/player/PlayerController.h"
#include "level/room/RoomController.h"
#include "level/toilet/ToiletController.h"
#include "support/EventSpy.h"
#include "support/GameTestBed.h"
#include "world/LevelView.h"

namespace {

using level::ItemController;
using level::ItemType;

class WorldRegistry : public ::testing::Test, protected testsupport::GameTestBed {
protected:
    // The scene is made by the test bed's engine, which exists by now because base classes are
    // built before members. With the player at the origin, a zone's distance is simply the length
    // of its position.
    WorldRegistry() : _scene(_engine.CreateScene("Hotel")) {
        _manager->Player =
            std::make_shared<level::PlayerController>(Object("Player", {0, 0, 0}).GetTransform());
    }

    // Positions the object at once, so a controller built on its transform finds it in place.
    engine::GameObject& Object(const std::string& name, const glm::vec3& position) {
        engine::GameObject& object = _scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    // Only builds the zone. A test registers it with AddItem itself, because the order of
    // registration is part of what the finders are tested on.
    std::shared_ptr<ItemController> Zone(ItemType type, const glm::vec3& position, float radius,
                                         int area = 0) {
        auto zone = std::make_shared<ItemController>(Object("Zone", position).GetTransform(), radius, type);
        zone->Area = area;
        return zone;
    }

    std::shared_ptr<level::AreaController> Area(int number, int targetLvl, int reward) {
        auto config = std::make_shared<config::AreaConfig>();
        config->Number = number;
        config->TargetLvl = targetLvl;
        config->Reward = reward;
        auto area = std::make_shared<level::AreaController>(config);
        // The map's key is the target level, not the area's number: Area(2, 1, 0) lies under key
        // 1, yet FindArea(2) must find it.
        _manager->AreasMap[targetLvl] = area;
        return area;
    }

    engine::Scene& _scene;
};

// The second AddItem must neither store the zone again nor announce it, and the second RemoveItem
// must be harmless for a zone already gone.
TEST_F(WorldRegistry, RegistersAZoneOnceAndAnnouncesItOnce) {
    testsupport::EventSpy announced(_manager->ITEM_ADDED);
    auto zone = Zone(ItemType::Clean, {0, 0, 0}, 1);
    _manager->AddItem(zone);
    _manager->AddItem(zone);
    EXPECT_EQ(_manager->Items().size(), 1u);
    EXPECT_EQ(announced.Count(), 1u);
    _manager->RemoveItem(zone);
    _manager->RemoveItem(zone);
    EXPECT_TRUE(_manager->Items().empty());
}

TEST_F(WorldRegistry, TheClosestUsedZoneIsTheFirstRegisteredInRangeNotTheNearest) {
    auto far = Zone(ItemType::Clean, {0.9f, 0, 0}, 1);
    auto near = Zone(ItemType::Clean, {0.1f, 0, 0}, 1);
    auto atItsRadius = Zone(ItemType::Clean, {0, 0, 2}, 2);
    // Registered first, so it would win both searches if the range included the radius itself: it
    // stands at distance 2 with radius 2.
    _manager->AddItem(atItsRadius);
    _manager->AddItem(far);
    _manager->AddItem(near);
    // Both remaining zones reach the player, at 0.9 and 0.1 of a radius of 1. The one registered
    // earlier wins although the other is nearer.
    EXPECT_EQ(_manager->FindClosestUsedItem(), far);
    _manager->RemoveItem(far);
    _manager->RemoveItem(near);
    EXPECT_EQ(_manager->FindClosestUsedItem(), nullptr) << "a zone exactly at its radius is out of range";
}

TEST_F(WorldRegistry, FindsUsedZonesByKindAndAreaWithMinusOneForAnyArea) {
    auto cash = Zone(ItemType::CashPile, {0, 0, 0}, 1, 1);
    auto cleanIn2 = Zone(ItemType::Clean, {0, 0, 0}, 1, 2);
    auto cleanIn1 = Zone(ItemType::Clean, {0, 0, 0}, 1, 1);
    // The order decides the answers below: the cash pile comes first but is of another kind, and
    // the zone of area 2 comes before that of area 1, so a search over any area returns the
    // former.
    for (const auto& zone : {cash, cleanIn2, cleanIn1}) _manager->AddItem(zone);
    EXPECT_EQ(_manager->FindUsedItem(-1, ItemType::Clean), cleanIn2);
    EXPECT_EQ(_manager->FindUsedItem(1, ItemType::Clean), cleanIn1);
    EXPECT_EQ(_manager->FindUsedItem(3, ItemType::Clean), nullptr);
    EXPECT_EQ(_manager->FindUsedItem(-1, ItemType::ShowHud), nullptr);
}

TEST_F(WorldRegistry, FindsTheFirstAvailableRoomTheFirstBoughtToiletOfAnAreaAndTheClosePlace) {
    auto room0 = std::make_shared<level::RoomController>(Object("Room0", {5, 0, 0}).GetTransform());
    auto room1 = std::make_shared<level::RoomController>(Object("Room1", {1, 0, 0}).GetTransform());
    // Both lists are filled by hand, since no module runs here to build the rooms.
    _manager->Rooms = {room0, room1};
    _manager->Entities = {room0, room1};
    EXPECT_EQ(_manager->FindAvailableRoom(), nullptr);
    room1->IsAvailable = true;
    EXPECT_EQ(_manager->FindAvailableRoom(), room1);
    // The argument is the range. The rooms stand 5 and 1 away, so a range of 3 reaches room1
    // alone, while a range of 1 finds nothing because a place exactly at the limit does not count.
    EXPECT_EQ(_manager->FindClosestEntity(3), room1);
    EXPECT_EQ(_manager->FindClosestEntity(1), nullptr);

    // Both toilets belong to area 2 and the unbought one is listed first, so getting the second
    // proves that the purchase is checked as well as the area.
    auto unbought = std::make_shared<level::ToiletModel>("Hotel1WC0", 0);
    unbought->Area = 2;
    auto bought = std::make_shared<level::ToiletModel>("Hotel1WC1", 0);
    bought->Area = 2;
    bought->SetPurchased(true);
    _manager->Toilets = {
        std::make_shared<level::ToiletController>(Object("WC0", {}).GetTransform(), unbought),
        std::make_shared<level::ToiletController>(Object("WC1", {}).GetTransform(), bought)};
    EXPECT_EQ(_manager->FindToilet(2), _manager->Toilets[1]);
    EXPECT_EQ(_manager->FindToilet(1), nullptr);
}

TEST_F(WorldRegistry, AnAreaThatIsNotThereIsLoggedAndNotFound) {
    auto area = Area(2, 1, 0);
    EXPECT_EQ(_manager->FindArea(2), area);
    // The sink is one shared instance, so lines left by earlier work have to go before the count
    // of exactly one means anything.
    engine::LogSink::Instance().Clear();
    EXPECT_EQ(_manager->FindArea(7), nullptr);
    ASSERT_EQ(engine::LogSink::Instance().Lines().size(), 1u);
    EXPECT_EQ(engine::LogSink::Instance().Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(engine::LogSink::Instance().Lines()[0].text, "Error. Area 7 not found");
}

TEST_F(WorldRegistry, EachProgressPointCanRaiseOneLevelUntilTheLastLevel) {
    // Thresholds add up: level 1 ends at 10 points and level 2 at 10 + 15 = 25. Level 3 has no
    // entry, so the points from 26 to 30 are still counted and announced but raise nothing.
    game::LevelView table;
    table.AddLvl(1);
    table.AddLvl(2);
    table.AddReward(1, 10);
    table.AddReward(2, 15);
    auto firstArea = Area(1, 1, 100);
    auto secondArea = Area(2, 2, 250);
    testsupport::EventSpy progressEvents(_manager->PROGRESS_CHANGED);
    testsupport::EventSpy levelEvents(_manager->LEVEL_CHANGED);

    std::vector<std::pair<int, std::shared_ptr<level::AreaController>>> rewards;
    for (int point = 1; point <= 30; ++point) {
        // The call returns an area only for the point that raises the level. It is the area keyed
        // by the level just finished: point 10 leaves level 1 and yields the first area, point 25
        // the second.
        if (auto area = _manager->AddProgressPoint(table)) rewards.emplace_back(point, area);
    }
    EXPECT_EQ(progressEvents.Count(), 30u);
    EXPECT_EQ(std::get<0>(progressEvents.Last()), 30);
    EXPECT_EQ(levelEvents.Values(), (std::vector<int>{2, 3}));
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0], std::make_pair(10, firstArea));
    EXPECT_EQ(rewards[1], std::make_pair(25, secondArea));
    EXPECT_EQ(_manager->Model->LoadLvl(), 3);
    EXPECT_EQ(_manager->Model->LoadProgress(), 30);
    EXPECT_EQ(_prefs.SavedEntries(), _prefs.Entries()) << "every point is saved at once";
}

// A purchase's points are saved in its commit, before their sprites land; a stop while they fly
// leaves them pending, and the next visit lands them and pays the level-up they reach.
TEST_F(WorldRegistry, ProgressIsSavedWhenGrantedAndWhatAStopLeftInFlightIsPaidAtTheNextStart) {
    game::LevelView table;
    table.AddLvl(1);
    table.AddLvl(2);
    table.AddReward(1, 4);
    table.AddReward(2, 10);
    Area(1, 1, 100);
    // Saved explicitly, because the second manager starts from saved entries and its final cash is
    // this 50 plus the reward of 100.
    _manager->Model->Cash = 50;
    _manager->Model->Save();

    // Grants five points as pending. Each AddProgressPoint then moves one of them to the landed
    // progress, so after one landing the two counts are 1 and 4.
    _manager->FireAddGameProgress({0, 0, 0}, 5);
    _manager->AddProgressPoint(table);  // one of five lands, then the game is killed
    // Takes only what was saved, not what was merely written, which is what a killed game would
    // leave behind.
    engine::MemoryPrefsStore restarted(_prefs.SavedEntries());
    level::GameManager next(*_config, restarted);
    // The new manager has to look at the same hotel before any of its progress is read.
    next.Model->Hotel = _manager->Model->Hotel;
    EXPECT_EQ(next.Model->LoadProgress() + next.Model->LoadPendingProgress(), 5) << "nothing lost in flight";

    testsupport::EventSpy levels(next.LEVEL_CHANGED);
    // The reward's size comes from an area, so the new manager needs the areas before it settles.
    next.AreasMap = _manager->AreasMap;
    EXPECT_TRUE(next.SettlePending(table));
    EXPECT_EQ(next.Model->LoadProgress(), 5);
    EXPECT_EQ(next.Model->LoadPendingProgress(), 0);
    // Five points pass the first threshold of 4 but not the second at 4 + 10 = 14, hence a single
    // level change.
    EXPECT_EQ(levels.Values(), (std::vector<int>{2}));
    EXPECT_EQ(next.Model->Cash, 150) << "the level-up reward nobody claimed is paid";
    EXPECT_EQ(next.Model->LoadPendingLevelReward(), 0);
    EXPECT_FALSE(next.SettlePending(table)) << "and only once";
    EXPECT_EQ(restarted.SavedEntries(), restarted.Entries());
}

// A huge saved count (a damaged or hand-edited save) is settled a level at a time, not point by point.
TEST_F(WorldRegistry, AHugePendingProgressIsSettledAtOnce) {
    game::LevelView table;
    table.AddLvl(1);
    table.AddLvl(2);
    table.AddReward(1, 4);
    table.AddReward(2, 10);
    // Only level 1 has an area. Leaving level 2 therefore pays nothing, and the cash ends at 100
    // although two levels are gained.
    Area(1, 1, 100);
    _manager->Model->Cash = 0;
    // Still fits a 32-bit int, whose maximum is 2,147,483,647, but a loop over single points would
    // make the test crawl.
    _manager->Model->SavePendingProgress(2'000'000'000);
    std::vector<int> levels;
    _manager->LEVEL_CHANGED.Add([&](int lvl) { levels.push_back(lvl); });
    EXPECT_TRUE(_manager->SettlePending(table));
    EXPECT_EQ(_manager->Model->LoadProgress(), 2'000'000'000);
    EXPECT_EQ(_manager->Model->LoadPendingProgress(), 0);
    EXPECT_EQ(levels, (std::vector<int>{2, 3}));
    EXPECT_EQ(_manager->Model->Cash, 100) << "each level's reward once";
}

TEST_F(WorldRegistry, AClaimedLevelUpRewardIsPaidOnceAndNoLongerOwed) {
    game::LevelView table;
    table.AddLvl(1);
    table.AddReward(1, 1);
    Area(1, 1, 70);
    _manager->Model->Cash = 0;
    _manager->FireAddGameProgress({0, 0, 0}, 1);
    // One point is enough for level 1, so this landing raises the level and records the 70 as owed
    // without adding it to the cash.
    ASSERT_NE(_manager->AddProgressPoint(table), nullptr);
    EXPECT_EQ(_manager->Model->LoadPendingLevelReward(), 70) << "owed, in the commit of the level";
    // Adds the cash and clears the debt together. If the debt stayed, the SettlePending below
    // would pay the 70 a second time.
    _manager->PayLevelReward(70);
    EXPECT_EQ(_manager->Model->Cash, 70);
    EXPECT_EQ(_manager->Model->LoadPendingLevelReward(), 0);
    EXPECT_FALSE(_manager->SettlePending(table));
    EXPECT_EQ(_manager->Model->Cash, 70);
}

// The same object and method added twice is called twice, and each Remove takes away one
// registration: level 2 is seen twice, level 3 once and level 4 not at all. The handlers are both
// gone before the local listener goes out of scope.
TEST_F(WorldRegistry, EventsKeepDuplicateHandlersAndRemoveTheLastMatch) {
    struct Listener {
        std::vector<int> seen;
        void OnLevel(int lvl) { seen.push_back(lvl); }
    } listener;
    _manager->LEVEL_CHANGED.Add(&listener, &Listener::OnLevel);
    _manager->LEVEL_CHANGED.Add(&listener, &Listener::OnLevel);
    _manager->FireLevelChanged(2);
    _manager->LEVEL_CHANGED.Remove(&listener, &Listener::OnLevel);
    _manager->FireLevelChanged(3);
    _manager->LEVEL_CHANGED.Remove(&listener, &Listener::OnLevel);
    _manager->FireLevelChanged(4);
    EXPECT_EQ(listener.seen, (std::vector<int>{2, 2, 3}));
}

}  // namespace
