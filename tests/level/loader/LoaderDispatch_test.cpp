/*
 * Follows a loader that fetches goods from a shelf and carries them to a target that has run out.
 * The fixture builds one loader, two shelves and three targets, and Start runs the level module
 * before the utility module that holds the loader. RunOut registers an empty target with the
 * manager, which sets a free loader off. The refill comes back through ITEM_FINISHED to the
 * fixture, which frees the target and counts it. Tests step simulated time and watch the loader's
 * state, its load and its claim.
 */
#include "level/loader/LoaderStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "config/StaffConfig.h"
#include "config/UtilityConfig.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/render/ParticleBurst.h"
#include "hud/ComponentPoolFactory.h"
#include "level/LevelFixture.h"
#include "level/inventory/InventoryController.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/loader/LoaderController.h"
#include "level/loader/LoaderView.h"
#include "level/utility/UtilityModule.h"
#include "level/utility/UtilityModuleView.h"
#include "level/utility/UtilityView.h"

namespace level::testing {
namespace {

using config::InventoryType;
constexpr InventoryType kPaper = InventoryType::ToiletPaper;
constexpr InventoryType kCan = InventoryType::SodaCan;

// A loader of area 1 at home at (0, 0, -4), the paper shelf at (5, 0, 0), the can shelf at
// (-5, 0, 0), cabins out of paper in area 1 at (0, 0, 5) and in area 2 at (-5, 0, 5), and a soda
// machine's slot for cans at (5, 0, 5). A cabin refilled frees itself, as its toilet
// does. Without a navigation mesh, figures walk straight lines at the loader's 4 m/s.
class Loaders : public LevelFixture {
protected:
    Loaders() {
        UseContent("hotel-loader-test");
        // Both pools build from this template, so a roll and a can differ in kind and not in their
        // parts.
        WriteResource(
            "templates/Roll",
            R"({"type": "Template", "object": {"name": "Roll", "components": [{"type": "InventoryView"}]}})");
        Area(AreaConfig(1, 1));
        // Saved before the modules start, so the loader placed in area 1 can be offered at once.
        Saved().SavePlaceIsPurchased("Hotel1Area1");
        _view = &_root.AddComponent<UtilityModuleView>();
        engine::GameObject& goods = _root.CreateChild("Goods");
        auto& pool = _root.CreateChild("PaperPool").AddComponent<ui::ComponentPoolFactory>();
        pool._template = "templates/Roll";
        pool._count = 2;
        pool._content = &goods.GetTransform();
        _view->ToiletPaperPool = &pool;
        auto& cans = _root.CreateChild("CanPool").AddComponent<ui::ComponentPoolFactory>();
        cans._template = "templates/Roll";
        cans._count = 2;
        cans._content = &goods.GetTransform();
        _view->SadaCanPool = &cans;

        engine::GameObject& room = _root.CreateChild("Utility");
        auto& utility = room.AddComponent<UtilityView>();
        utility._type = config::EntityType::Utility;
        utility._config = std::make_shared<config::UtilityConfig>();
        utility._config->Area = 1;
        engine::GameObject& shelfObject = room.CreateChild("Shelf");
        shelfObject.GetTransform().SetPosition({5, 0, 0});
        auto& shelf = shelfObject.AddComponent<ItemUtilityView>();
        shelf._type = ItemType::GetInventory;
        shelf._inventory = kPaper;
        engine::GameObject& canObject = room.CreateChild("CanShelf");
        canObject.GetTransform().SetPosition({-5, 0, 0});
        auto& canShelf = canObject.AddComponent<ItemUtilityView>();
        canShelf._type = ItemType::GetInventory;
        canShelf._inventory = kCan;
        // Both shelves belong to one utility room, so the loader has to pick its shelf by the kind
        // of goods and not by the room.
        utility._items = {&shelf, &canShelf};

        engine::GameObject& object = _root.CreateChild("Loader");
        auto& view = object.AddComponent<LoaderView>();
        _loaderView = &view;
        view._type = config::EntityType::Loader;
        // Ties the loader to paper. Set to None before Start, it takes the kind from the target it
        // is sent to.
        view._targetInventory = kPaper;
        view._config = std::make_shared<config::LoaderConfig>();
        view._config->Area = 1;
        // Three hits pay this off: 10, 10 and 5.
        view._config->PricePurchase = 25;
        // The last value is the walking speed: 4, 5 and 6 for levels 0 to 2.
        for (int i = 0; i < 3; ++i) view._config->Lvls.push_back({0, 20, 4.0f + static_cast<float>(i)});
        view._hudView = &Label(object);
        view._itemBuyUpdateView = &Zone(object, "Buy", ItemType::BuyUpdate);
        engine::GameObject& unit = object.CreateChild("Unit");
        unit.GetTransform().SetPosition({0, 0, -4});
        view._unitView = &unit.AddComponent<LoaderUnitView>();
        view._unitView->_navigationAgent = &unit.AddComponent<engine::NavigationAgent>();
        view._unitView->_particles = &unit.CreateChild("Sparkles").AddComponent<engine::ParticleBurst>();
        view._unitView->_inventoryHolder = &unit.CreateChild("Holder").GetTransform();
        view._unitView->_inventoryHolder->SetLocalPosition({0, 1, 0.4f});

        _cabins.push_back(Cabin("Cabin0", {0, 0, 5}, 1));
        _cabins.push_back(Cabin("Cabin1", {-5, 0, 5}, 2));
        _cabins.push_back(Cabin("Slot", {5, 0, 5}, 1, kCan));
    }

    // _supply is null if Start never ran. The handlers are removed because the cabins' events
    // refer to this fixture by plain pointer, and others may share a cabin and keep it longer.
    ~Loaders() override {
        if (_supply) _supply->Dispose();
        for (const auto& cabin : _cabins) cabin->ITEM_FINISHED.Remove(this, &Loaders::OnRefilled);
    }

    // Makes a full target, with none of its three visits used and not yet registered with the
    // manager. The kind in `takes` decides which goods it asks for.
    std::shared_ptr<ItemToiletController> Cabin(const std::string& id, const glm::vec3& position, int area,
                                                InventoryType takes = kPaper) {
        engine::GameObject& object = _root.CreateChild(id);
        object.GetTransform().SetPosition(position);
        auto& view = object.AddComponent<ItemToiletCabineView>();
        view._type = ItemType::DropInventory;
        view._targetInventory = takes;
        auto cabin = std::make_shared<ItemToiletController>(object.GetTransform(), 0.8f,
                                                            ItemType::DropInventory, view, id, area);
        cabin->VisitsCountMax = 3;
        cabin->VisitsCount = 0;
        cabin->ITEM_FINISHED.Add(this, &Loaders::OnRefilled);
        return cabin;
    }

    // The cabin runs out: it is registered as a drop zone, as its toilet does.
    void RunOut(const std::shared_ptr<ItemToiletController>& cabin) {
        // The count has to be at its maximum before AddItem, as registering can send the loader
        // off within that call.
        cabin->VisitsCount = cabin->VisitsCountMax;
        _manager->AddItem(cabin);
    }
    // Finds the sender by address. A target that is already available is skipped, so a repeated
    // event neither resets it nor counts twice.
    void OnRefilled(ItemController* zone) {
        for (const auto& cabin : _cabins) {
            if (cabin.get() != zone || cabin->IsAvailable()) continue;
            cabin->VisitsCount = 0;
            // A target claimed by the loader may have left the list already, so removing an absent
            // one has to be harmless.
            _manager->RemoveItem(cabin);
            ++_refills;
        }
    }

    // The level module goes first, as the supply works with its manager and areas. Purchases and
    // view settings meant for the loader have to be in place before this call.
    UtilityModule& Start() {
        StartModule();
        _supply = Module<UtilityModule>(*_view);
        return *_supply;
    }
    // Only valid after Start: it dereferences _supply, and at(0) throws if there is no staff.
    LoaderController& Loader() const { return *_supply->Staff().at(0); }

    bool Registered(const ItemController* zone) const {
        const auto& items = _manager->Items();
        return std::any_of(items.begin(), items.end(),
                           [zone](const auto& item) { return item.get() == zone; });
    }
    // Goes by the dynamic type, so a state derived from TState counts too.
    template <class TState>
    bool IsIn() const {
        return dynamic_cast<TState*>(Loader().Current().get()) != nullptr;
    }
    // Tests the condition before each frame, so one that already holds costs no time, and once
    // more at the end, so one met by the last frame still counts. The limit is in simulated
    // seconds.
    template <class F>
    bool RunUntil(F done, double seconds) {
        const double end = _timer->Time() + seconds;
        while (_timer->Time() < end) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // CarriedBy gives null for empty hands, reported here as None.
    InventoryType CarriedType() const {
        const InventoryController* good = _supply->CarriedBy(&Loader());
        return good != nullptr ? good->Type() : InventoryType::None;
    }

    UtilityModuleView* _view = nullptr;
    // Lets a test change the loader's kind before Start builds it.
    LoaderView* _loaderView = nullptr;
    std::shared_ptr<UtilityModule> _supply;
    std::vector<std::shared_ptr<ItemToiletController>> _cabins;
    // Grows only when an empty target becomes usable again.
    int _refills = 0;
};

TEST_F(Loaders, ACabinRunningOutSendsTheLoaderToTheShelfThenTheRollIntoTheCabin) {
    Saved().SavePlaceIsPurchased("Hotel1Loader0");
    UtilityModule& supply = Start();
    ASSERT_TRUE(IsIn<LoaderIdleState>());

    // A cabin of area 2: loaders serve every area. It is not claimed until the loader has a roll.
    RunOut(_cabins[1]);
    // No frame has run yet, so RunOut itself sent the loader off. The cabin stays on the list and
    // open to others for now.
    ASSERT_TRUE(IsIn<LoaderWalkToUtilityState>());
    EXPECT_TRUE(Registered(_cabins[1].get()));
    ASSERT_TRUE(RunUntil([&] { return IsIn<LoaderArrivedToUtilityState>(); }, 5.0));
    EXPECT_NE(supply.CarriedBy(&Loader()), nullptr) << "the roll flies to it";
    // The roll counts as carried as soon as it leaves the shelf, but Inventories rises only when
    // its flight of about 0.3 s ends.
    EXPECT_EQ(Loader().Inventories, 0);
    const double arrived = _timer->Time();

    ASSERT_TRUE(RunUntil([&] { return IsIn<LoaderWalkToItemState>(); }, 1.0));
    EXPECT_NEAR(_timer->Time() - arrived, 0.3, 0.05);
    EXPECT_EQ(Loader().Inventories, 1);
    // Claiming takes the cabin off the manager's list, so nobody else is sent to it.
    EXPECT_EQ(supply.ClaimedBy(&Loader()), _cabins[1].get());
    EXPECT_FALSE(Registered(_cabins[1].get()));

    // From the shelf to this cabin is about 11.2 m, or 2.8 s at 4 m/s, well within the limit.
    ASSERT_TRUE(RunUntil([&] { return _refills == 1; }, 6.0));
    EXPECT_TRUE(_cabins[1]->IsAvailable());
    EXPECT_EQ(Loader().Inventories, 0);
    ASSERT_TRUE(RunUntil([&] { return IsIn<LoaderIdleState>(); }, 6.0)) << "home again";
    EXPECT_LT(glm::distance(Loader().UnitView().Position(), glm::vec3(0, 0, -4)), 0.06f);
}

TEST_F(Loaders, APlayerRefillFirstLeavesTheLoaderHoldingItsRollForTheNextCabin) {
    Saved().SavePlaceIsPurchased("Hotel1Loader0");
    UtilityModule& supply = Start();
    RunOut(_cabins[0]);
    ASSERT_TRUE(RunUntil([&] { return IsIn<LoaderWalkToItemState>(); }, 5.0));
    // The player refills the cabin first.
    _cabins[0]->Refill();
    // Refill reports through ITEM_FINISHED within the call, so the count is up before any frame
    // runs.
    ASSERT_EQ(_refills, 1);
    ASSERT_TRUE(RunUntil([&] { return IsIn<LoaderWalkHomeState>(); }, 6.0));
    // Neither the roll nor the count is given up when the trip turns out to be needless.
    EXPECT_EQ(Loader().Inventories, 1);
    EXPECT_NE(supply.CarriedBy(&Loader()), nullptr);
    ASSERT_TRUE(RunUntil([&] { return IsIn<LoaderIdleState>(); }, 6.0));

    // Holding a roll, it goes straight to the next empty cabin.
    RunOut(_cabins[1]);
    EXPECT_TRUE(IsIn<LoaderWalkToItemState>());
    EXPECT_EQ(supply.ClaimedBy(&Loader()), _cabins[1].get());
    ASSERT_TRUE(RunUntil([&] { return _refills == 2; }, 6.0));
    EXPECT_EQ(Loader().Inventories, 0);
}

TEST_F(Loaders, ALoaderBoughtNowIsSentToACabinAlreadyWaiting) {
    Saved().Cash = 100;
    // Runs out before a loader exists, so no event will announce it later: the purchase itself has
    // to look for waiting targets.
    RunOut(_cabins[0]);
    Start();
    ASSERT_TRUE(IsIn<LoaderReadyToPurchaseState>());
    Loader().ItemBuyUpdate()->FirePlayerOnItem();
    Loader().ItemBuyUpdate()->FirePlayerOnItem();
    // 20 of 25 is paid, so the loader is still for sale.
    EXPECT_TRUE(IsIn<LoaderReadyToPurchaseState>());
    Loader().ItemBuyUpdate()->FirePlayerOnItem();
    EXPECT_EQ(Saved().Cash, 75) << "the last step takes only the 5 still owed";
    EXPECT_TRUE(IsIn<LoaderWalkToUtilityState>());
    // The burst plays for the purchase and not for each payment.
    EXPECT_EQ(Loader().UnitView()._particles->PlayCount(), 1);
}

TEST_F(Loaders, ALoaderOfOneKindIgnoresTargetsOfAnother) {
    Saved().SavePlaceIsPurchased("Hotel1Loader0");
    Start();
    RunOut(_cabins[2]);
    // Gives the loader a frame in which it could wrongly set off.
    Step();
    EXPECT_TRUE(IsIn<LoaderIdleState>()) << "a paper loader is not sent for cans";
    EXPECT_TRUE(Registered(_cabins[2].get()));
}

TEST_F(Loaders, ALoaderOfNoKindOfItsOwnFetchesWhatItsFirstEmptyTargetTakes) {
    _loaderView->_targetInventory = InventoryType::None;
    Saved().SavePlaceIsPurchased("Hotel1Loader0");
    Start();
    // The slot runs out first but is the farther of the two from the loader's home, about 10.3 m
    // against 9 m, so choosing the nearest target would bring paper instead.
    RunOut(_cabins[2]);
    RunOut(_cabins[0]);
    ASSERT_TRUE(IsIn<LoaderWalkToUtilityState>());
    ASSERT_TRUE(RunUntil([&] { return IsIn<LoaderWalkToItemState>(); }, 5.0));
    EXPECT_EQ(CarriedType(), kCan) << "from the can shelf, for the machine that ran out first";
    EXPECT_EQ(_supply->ClaimedBy(&Loader()), _cabins[2].get());
    ASSERT_TRUE(RunUntil([&] { return _refills == 1; }, 6.0));
    EXPECT_TRUE(_cabins[2]->IsAvailable());

    // Then paper, for the cabin that waited meanwhile.
    ASSERT_TRUE(RunUntil([&] { return IsIn<LoaderWalkToItemState>(); }, 8.0));
    // The kind is chosen anew for each trip, so a loader that has just carried cans can carry
    // paper next.
    EXPECT_EQ(CarriedType(), kPaper);
    ASSERT_TRUE(RunUntil([&] { return _refills == 2; }, 6.0));
    EXPECT_TRUE(_cabins[0]->IsAvailable());
}

}  // namespace
}  // namespace level::testing
