/*
 * Follows goods from the shelf to the player's back and on to the bin or a cabin, checking the
 * goods in flight, the player's stack and the saved list along the way. The fixture builds the
 * level, Start brings the module up, and StopAt or FirePlayerTryDropInventory sets off a transfer
 * that Frames carries to its landing. The saved list changes at a different moment for each: a
 * good picked up is added when it lands, a binned one is struck off at once, and one sent to a
 * cabin stays listed until the cabin is refilled.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/AreaConfig.h"
#include "config/UtilityConfig.h"
#include "hud/ComponentPoolFactory.h"
#include "level/area/AreaController.h"
#include "level/inventory/InventoryController.h"
#include "level/inventory/InventoryView.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/item/ItemView.h"
#include "level/player/PlayerFixture.h"
#include "level/utility/UtilityModule.h"
#include "level/utility/UtilityModuleView.h"
#include "level/utility/UtilityView.h"

// The player's side of the supply, on a utility room with a paper shelf at (5, 0, 0) and a bin at
// (-5, 0, 0), a cabin out of paper at (0, 0, 5) and a player that carries three goods.
namespace {

using config::InventoryType;
constexpr InventoryType kPaper = InventoryType::ToiletPaper;
constexpr InventoryType kSoda = InventoryType::SodaCan;
// Must agree with the capacity of the player that the base fixture makes, as nothing here sets it.
constexpr int kCapacity = 3;
constexpr int kFlightFrames = 30;  // more than the 0.3 s of a flight at 60 frames per second

// A test has to call Start before it stops the player or reads the module, since _module is null
// until then.
class UtilityModuleTest : public playertest::PlayerFixture {
protected:
    UtilityModuleTest() {
        for (const char* name : {"Roll", "Can"}) {
            WriteResource(std::string("templates/") + name,
                          std::string(R"({"type": "Template", "object": {"name": ")") + name +
                              R"(", "components": [{"type": "InventoryView"}]}})");
        }
        _config->UtilityItemRadius = 0.8f;
        auto areaConfig = std::make_shared<config::AreaConfig>();
        areaConfig->Number = 1;
        // The utility room's config below names area 1, so a controller is entered in the map
        // under the same number.
        _manager->AreasMap[1] = std::make_shared<level::AreaController>(areaConfig);
        CreatePlayer();

        // Holds the components back while their fields are filled in. They start when
        // ResumeLifecycle is called at the end of this constructor, by which time each pool has
        // its template path, count and content.
        engine::Engine::LifecycleSuspension suspension(_engine);
        engine::GameObject& levelObject = _scene.CreateObject("Level");
        _view = &levelObject.AddComponent<level::UtilityModuleView>();
        engine::GameObject& goods = levelObject.CreateChild("Goods");
        _view->ToiletPaperPool = &Pool(levelObject, "PaperPool", "templates/Roll", goods);
        _view->SadaCanPool = &Pool(levelObject, "CanPool", "templates/Can", goods);

        engine::GameObject& room = levelObject.CreateChild("Utility");
        auto& utility = room.AddComponent<level::UtilityView>();
        utility._type = config::EntityType::Utility;
        utility._config = std::make_shared<config::UtilityConfig>();
        utility._config->Area = 1;
        // Shelf and bin stand 10 apart with a reach of 0.8, so a stop at one cannot involve the
        // other.
        utility._items = {
            &Shelf(room, "Shelf", {5, 0, 0}, level::ItemType::GetInventory, kPaper),
            &Shelf(room, "Bin", {-5, 0, 0}, level::ItemType::DropInventory, InventoryType::None)};

        engine::GameObject& cabinObject = levelObject.CreateChild("Cabin");
        cabinObject.GetTransform().SetPosition({0, 0, 5});
        auto& cabinView = cabinObject.AddComponent<level::ItemToiletCabineView>();
        cabinView._type = level::ItemType::DropInventory;
        cabinView._targetInventory = kPaper;
        _cabin = std::make_shared<level::ItemToiletController>(
            cabinObject.GetTransform(), 0.8f, level::ItemType::DropInventory, cabinView, "Cabin0", 1);
        // A cabin whose visits have reached their maximum needs a refill, which is why it takes a
        // roll in the tests below.
        _cabin->VisitsCountMax = 3;
        _cabin->VisitsCount = 3;
        _cabin->ITEM_FINISHED.Add(this, &UtilityModuleTest::OnRefilled);
        _engine.ResumeLifecycle(levelObject);
    }

    ~UtilityModuleTest() override {
        // The handler is bound to this fixture, and the cabin is shared and might outlive it, so
        // the handler comes off first.
        _cabin->ITEM_FINISHED.Remove(this, &UtilityModuleTest::OnRefilled);
        if (_module) _module->Dispose();
    }

    ui::ComponentPoolFactory& Pool(engine::GameObject& parent, const std::string& name,
                                   const std::string& path, engine::GameObject& content) {
        auto& pool = parent.CreateChild(name).AddComponent<ui::ComponentPoolFactory>();
        pool._template = path;
        // Only two goods are made ready per pool, yet the capacity test carries three rolls, so a
        // pool has to supply more than its count on demand.
        pool._count = 2;
        pool._content = &content.GetTransform();
        return pool;
    }

    level::ItemUtilityView& Shelf(engine::GameObject& room, const std::string& name,
                                  const glm::vec3& position, level::ItemType type, InventoryType inventory) {
        engine::GameObject& object = room.CreateChild(name);
        object.GetTransform().SetPosition(position);
        auto& shelf = object.AddComponent<level::ItemUtilityView>();
        shelf._type = type;
        shelf._inventory = inventory;
        return shelf;
    }

    // Starts the module on the saved list as it stands, as play does.
    level::UtilityModule& Start(const std::vector<InventoryType>& saved = {}) {
        // An empty argument leaves the saved list as it is instead of clearing it. The quitting
        // test depends on this when it starts a second module on what the first one left.
        if (!saved.empty()) {
            Saved().InventoryTypes = saved;
            Saved().Save();
        }
        _module = std::make_shared<level::UtilityModule>(*_view);
        // Injection has to come before Initialize, which already rebuilds the player's stack from
        // the saved list.
        _context->Get<core::Injector>()->Inject(*_module);
        _module->Initialize();
        return *_module;
    }

    // The player stops at point: it stands idle there, which is when the supply looks around it.
    void StopAt(const glm::vec3& point) {
        // The position comes first, because the idle event makes the supply look around the place
        // where the player stands at that moment.
        PlayerTransform().SetPosition(point);
        _player->FireIdle();
    }
    engine::Transform& PlayerTransform() const { return _player->View().GetTransform(); }

    config::GameModel& Saved() const { return *_manager->Model; }
    // The saved list as the store holds it, read back from the store.
    std::vector<InventoryType> Stored() {
        // Loads a fresh model from the preferences, so a change made in memory but never saved
        // shows up as a difference from Saved().
        auto reread = config::GameModel::Load(_prefs, *_config);
        return reread->InventoryTypes;
    }
    // Types from the bottom of the stack to the top: index 0 lies lowest and slot i sits at a
    // height of 0.6 * i.
    std::vector<InventoryType> Stack() const {
        std::vector<InventoryType> types;
        for (const auto& good : _player->Model()->Inventories) types.push_back(good->Type());
        return types;
    }

    void OnRefilled(level::ItemController*) { ++_refills; }

    level::UtilityModuleView* _view = nullptr;
    std::shared_ptr<level::ItemToiletController> _cabin;
    std::shared_ptr<level::UtilityModule> _module;
    int _refills = 0;
};

TEST_F(UtilityModuleTest, OneGoodPerStopLandsInItsSlotAndIsSaved) {
    level::UtilityModule& module = Start();
    // About 0.58 from the shelf, inside the reach of 0.8.
    StopAt({5.5f, 0, 0.3f});
    ASSERT_EQ(module.FlyingToPlayer().size(), 1u);
    EXPECT_TRUE(Saved().InventoryTypes.empty()) << "saved when it lands";
    Frames(kFlightFrames);
    EXPECT_EQ(Stack(), std::vector<InventoryType>{kPaper});
    EXPECT_EQ(Stored(), std::vector<InventoryType>{kPaper});
    EXPECT_TRUE(module.FlyingToPlayer().empty());

    StopAt({4.5f, 0, 0});
    Frames(kFlightFrames);
    ASSERT_EQ(Stack().size(), 2u);
    // Carried goods follow the player, stacked 0.6 apart.
    PlayerTransform().SetPosition({4.0f, 0, 1.0f});
    Frames(10);
    EXPECT_NEAR(_player->Model()->Inventories[1]->View().Position().y, 0.6f, 1e-3f);
    EXPECT_NEAR(_player->Model()->Inventories[1]->View().Position().z, 1.0f, 1e-3f);

    StopAt({5.0f, 0, 1.5f});  // beyond the shelf's reach
    EXPECT_TRUE(module.FlyingToPlayer().empty());
}

TEST_F(UtilityModuleTest, GoodsStillFlyingToThePlayerCountAgainstItsCapacity) {
    level::UtilityModule& module = Start({kPaper});
    // Three quick stops within one flight: only two more fit.
    for (int stop = 0; stop < 3; ++stop) StopAt({5.2f, 0, 0});
    // One roll on the back and two in flight make three, so the third stop finds no room although
    // only one good has landed.
    EXPECT_EQ(module.FlyingToPlayer().size(), 2u);
    Frames(kFlightFrames);
    EXPECT_EQ(Stack().size(), static_cast<size_t>(kCapacity));
    EXPECT_EQ(Stored().size(), static_cast<size_t>(kCapacity));
    StopAt({5.2f, 0, 0});
    EXPECT_TRUE(module.FlyingToPlayer().empty()) << "a full back takes nothing";
}

TEST_F(UtilityModuleTest, TheBinTakesTheTopGoodWhateverItIs) {
    level::UtilityModule& module = Start({kPaper, kSoda});
    ASSERT_EQ(Stack(), (std::vector<InventoryType>{kPaper, kSoda}));
    StopAt({-5.3f, 0, 0});
    // The can was listed last and so lies on top. Stack and store have both lost it before a frame
    // has run; only its figure is still on the way to the bin.
    EXPECT_EQ(Stack(), std::vector<InventoryType>{kPaper});
    EXPECT_EQ(Stored(), std::vector<InventoryType>{kPaper});
    ASSERT_EQ(module.Discarding().size(), 1u);
    Frames(kFlightFrames);
    EXPECT_TRUE(module.Discarding().empty());
    EXPECT_EQ(module.Inventories().size(), 1u) << "the discarded can went back to its pool";
}

TEST_F(UtilityModuleTest, TheStackIsRebuiltFromTheSavedListUpToTheCapacity) {
    const std::vector<InventoryType> saved = {kPaper, kSoda, kPaper, kPaper, kSoda};
    Start(saved);
    // Five goods are saved against a capacity of three, so the first three in list order are
    // carried. The shorter stack must not be written back over the list.
    EXPECT_EQ(Stack(), (std::vector<InventoryType>{kPaper, kSoda, kPaper}));
    EXPECT_EQ(Stored(), saved) << "the goods beyond the capacity stay listed";
    // They are pulled from the shelf into their slots.
    Frames(10);
    // The third good belongs in slot 2, at 2 * 0.6 = 1.2.
    EXPECT_NEAR(_player->Model()->Inventories[2]->View().Position().y, 1.2f, 1e-3f);
}

TEST_F(UtilityModuleTest, ACabinGetsTheBottomMatchingGoodWhichLeavesTheSavedListOnlyWhenTheCabinIsRefilled) {
    level::UtilityModule& module = Start({kSoda, kPaper, kPaper});
    // Fired directly on the manager, so the player need not walk to the cabin first.
    _manager->FirePlayerTryDropInventory(_cabin.get());
    // The can is passed over although it lies lowest, because the cabin's _targetInventory is
    // paper.
    EXPECT_EQ(Stack(), (std::vector<InventoryType>{kSoda, kPaper}));
    ASSERT_EQ(module.InventoryItemMap().size(), 1u);
    EXPECT_EQ(Stored(), (std::vector<InventoryType>{kSoda, kPaper, kPaper}))
        << "still carried while it flies";
    // A second stop while the roll flies sends no second roll.
    _manager->FirePlayerTryDropInventory(_cabin.get());
    EXPECT_EQ(module.InventoryItemMap().size(), 1u);
    Frames(kFlightFrames);
    EXPECT_EQ(_refills, 1);
    EXPECT_EQ(_cabin->Model()->Duration, 0.0f);
    EXPECT_EQ(Stored(), (std::vector<InventoryType>{kSoda, kPaper}));
}

TEST_F(UtilityModuleTest, QuittingWhileAGoodFliesIntoACabinLosesNothing) {
    Start({kPaper, kPaper});
    _manager->FirePlayerTryDropInventory(_cabin.get());
    // Five frames are about 0.08 s, well inside the 0.3 s of a flight.
    Frames(5);
    _module->Dispose();  // play ends mid-flight
    // Disposing of the module must not count as a landing: the cabin is not refilled, so the roll
    // is not struck off the list.
    EXPECT_EQ(_refills, 0);
    // The second module works on the same view, pools and saved model, so both rolls come back
    // from the list the first run left unchanged.
    Start();
    EXPECT_EQ(Stack(), (std::vector<InventoryType>{kPaper, kPaper})) << "the roll is carried again";
}

}  // namespace
