/*
 * Runs toilets together with the guests who use them, from the purchase through visits and waiting
 * to the refill of an empty cabin. A test creates the toilets and writes the save, then starts the
 * modules, and only then adds guests, who need a room that already exists. When its stay ends, a
 * guest takes a free cabin, else a place in the line, else it leaves the hotel. The visit counts
 * tie the parts together: they decide whether a cabin is free, whether the player is offered it
 * for a refill and when the line moves on. The counts and the cash are read back from the save as
 * well.
 */
#include "level/toilet/ToiletStates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ToiletConfig.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavigationAgent.h"
#include "level/LevelFixture.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/player/PlayerController.h"
#include "level/reception/LineController.h"
#include "level/reception/RouteView.h"
#include "level/toilet/ToiletController.h"
#include "level/toilet/ToiletModule.h"
#include "level/toilet/ToiletView.h"
#include "level/unit/UnitController.h"
#include "level/unit/UnitStates.h"
#include "level/unit/UnitView.h"
#include "support/EventSpy.h"

namespace level::testing {
namespace {

// A hotel visit with toilets: area 1 and a bought room in it, toilets made the way content makes
// them, guests put straight into their room, and a stand-in player. Cabin i of a toilet has its
// zone at (2 i, 0, 0) and its seat a metre behind; line place i is at (-3 - i, 0, 2). Without a
// navigation mesh, figures walk straight lines.
class Toilets : public LevelFixture {
protected:
    static constexpr int kVisitsMax = 3;

    Toilets() {
        // These settings are in place before any module starts. Tests that need another value,
        // such as a single visit for each cabin, overwrite it before they call StartToilets.
        _config->CustomerWalkSpeed = 6.0f;
        _config->ToiletVisitsCountMax = kVisitsMax;
        _config->ToiletItemRadius = 0.8f;
        _config->ToiletPaperFlyTime = 0.3f;
        engine::GameObject& spawn = _root.CreateChild("Spawn");
        spawn.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
        _levelView->_unitSpawnPoint = &spawn.GetTransform();
        _toiletModuleView = &_root.AddComponent<ToiletModuleView>();
        _playerObject = &_root.CreateChild("Player");
        // The player waits 20 m away, far outside the cabin radius of 0.8, so it has no part in a
        // test until it is moved.
        _playerObject->GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
        _manager->Player = std::make_shared<PlayerController>(_playerObject->GetTransform());
        Area(AreaConfig(1, 1));
        // Saved before the module starts, so the guests' room is bought from the beginning and
        // needs no payment.
        Saved().SavePlaceIsPurchased("Hotel1Room0");
        _room = &Room(RoomConfig(0, 1), 1);
        _room->GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    }

    ~Toilets() override {
        // Guests go first, because they may still be in a cabin or in a line that belongs to the
        // toilets. The toilets are missing when a test did not start them.
        for (const auto& unit : _units) unit->Dispose();
        if (_toilets) _toilets->Dispose();
    }

    // The reward of 4, the fee of 3 and the visit of 0.5 s are the same for each toilet, and the
    // expected sums in the tests are built from them.
    std::shared_ptr<config::ToiletConfig> ToiletConfig(int number, int price = 25, int targetProgress = 0) {
        auto config = std::make_shared<config::ToiletConfig>();
        config->Number = number;
        config->Area = 1;
        config->PricePurchase = price;
        config->TargetPurchaseProgress = targetProgress;
        config->PurchaseProgressReward = 4;
        config->StayFee = 3;
        config->StayDuration = 0.5f;
        return config;
    }

    ToiletView& Toilet(std::shared_ptr<config::ToiletConfig> config, int cabins, int places) {
        engine::GameObject& object = _root.CreateChild("Toilet");
        auto& toilet = object.AddComponent<ToiletView>();
        toilet._type = config::EntityType::WC;
        toilet._config = std::move(config);
        toilet._hudView = &Label(object);
        toilet._itemBuyUpdateView = &Zone(object, "Buy", ItemType::BuyUpdate);
        toilet._itemCashPileView = &Zone(object, "Pile", ItemType::CashPile);
        toilet._meshesHolder = &object.CreateChild("Cabins");
        for (int i = 0; i < cabins; ++i) {
            engine::GameObject& cabinObject = toilet._meshesHolder->CreateChild("Cabin" + std::to_string(i));
            cabinObject.GetTransform().SetPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
            auto& cabin = cabinObject.AddComponent<ItemToiletCabineView>();
            cabin._type = ItemType::DropInventory;
            cabin._targetInventory = config::InventoryType::ToiletPaper;
            cabin._available = &Piece(cabinObject, "Available");
            cabin._used = &Piece(cabinObject, "Used");
            cabin._fillBar = &FillBar(cabinObject);
            cabin._door = &cabinObject.CreateChild("Door").GetTransform();
            cabin._customerPosition = &cabinObject.CreateChild("Seat").GetTransform();
            cabin._customerPosition->SetLocalPosition({0.0f, 0.0f, -1.0f});
            // The toilet keeps its cabins in this order, and their index becomes part of the saved
            // name: cabin 1 of toilet 0 is Hotel1WC0DropInventory1.
            toilet._items.push_back(&cabin);
        }
        engine::GameObject& line = object.CreateChild("Line");
        for (int i = 0; i < places; ++i) {
            line.CreateChild("P" + std::to_string(i))
                .GetTransform()
                .SetPosition({-3.0f - static_cast<float>(i), 0.0f, 2.0f});
        }
        toilet._line = &line.AddComponent<RouteView>();
        toilet._wallsHiddenStateHolder = &object.CreateChild("HiddenWalls");
        Piece(*toilet._wallsHiddenStateHolder, "Wall");
        toilet._wallsPurchasedStateHolder = &object.CreateChild("PurchasedWalls");
        Piece(*toilet._wallsPurchasedStateHolder, "Sign");
        return toilet;
    }

    ToiletView& BoughtToilet(int number, int cabins, int places) {
        // The purchase goes into the save, so this has to be called before StartToilets for the
        // toilet to come up as bought.
        Saved().SavePlaceIsPurchased("Hotel1WC" + std::to_string(number));
        return Toilet(ToiletConfig(number), cabins, places);
    }

    // The entity module, then the toilet module, as the play state builds them.
    ToiletModule& StartToilets() {
        // The rooms and areas must exist first: the toilets add their reward to an area's level,
        // and guests are put into a room of the manager.
        StartModule();
        _toilets = std::make_shared<ToiletModule>(*_toiletModuleView);
        // The module gets its dependencies before Initialize, which already works with them.
        _context->Get<core::Injector>()->Inject(*_toilets);
        _toilets->Initialize();
        return *_toilets;
    }

    ToiletController& Controller(size_t index = 0) const { return *_manager->Toilets.at(index); }
    const std::shared_ptr<ItemToiletController>& Cabin(size_t index, size_t toilet = 0) const {
        // Each entry of the map is a pair whose first part is the cabin itself. The cabin index
        // comes first in the call and the toilet second, so Cabin(0, 2) is the first cabin of the
        // third toilet.
        return Controller(toilet).CabinesMap().at(index).first;
    }

    // A guest of the room in area `area`, asleep there from now on.
    std::shared_ptr<UnitController> GuestInRoom(int area = 1) {
        engine::GameObject& figure = _root.CreateChild("Guest");
        auto& agent = figure.AddComponent<engine::NavigationAgent>();
        auto& view = figure.AddComponent<UnitView>();
        engine::GameObject& body = figure.CreateChild("Body");
        view._animator = &body.AddComponent<engine::Animator>();
        view._localTransform = &body.GetTransform();
        view._navigationAgent = &agent;
        // The components are woken before the controller is built on the view, so that it meets a
        // figure that is ready for use.
        Wake();
        _engine.ResumeLifecycle(figure);
        auto unit = std::make_shared<UnitController>(view, 0, _context);
        view.SetPosition(_room->CustomerPosition().Position());
        unit->Area = area;
        // The guest gets its position, area and room before it enters the state, as it would have
        // them after a real check-in. The area decides later which toilets it may use.
        _manager->CustomerRoomMap[unit.get()] = _manager->Rooms.at(0);
        unit->SwitchToState(std::make_shared<UnitInRoomState>());
        // Kept so that the destructor can dispose of it, whatever state the test leaves it in.
        _units.push_back(unit);
        return unit;
    }

    bool IsRegistered(const ItemController& zone) const {
        for (const auto& item : _manager->Items()) {
            // Compared by address, so a different zone with equal contents does not count.
            if (item.get() == &zone) return true;
        }
        return false;
    }
    template <class TState, class TOwner>
    static bool IsIn(const TOwner& owner) {
        return std::dynamic_pointer_cast<TState>(owner.CurrentState()) != nullptr;
    }
    // Runs frames until the test holds, at most `maxFrames`; returns whether it came to hold.
    bool StepUntil(const std::function<bool()>& test, int maxFrames = 600) {
        // The test is asked before each frame, so a condition that holds already costs no frame.
        // The last frame is followed by one more question after the loop, which also makes a limit
        // of 0 a plain check.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (test()) return true;
            Step();
        }
        return test();
    }
    // Half a frame is added so that the cut to a whole number rounds to the nearest frame: 1.05 s
    // gives 63.5 and so 63 frames, three more than a stay of 1 s needs.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    ToiletModuleView* _toiletModuleView = nullptr;
    std::shared_ptr<ToiletModule> _toilets;
    engine::GameObject* _playerObject = nullptr;
    RoomView* _room = nullptr;
    std::vector<std::shared_ptr<UnitController>> _units;
};

TEST_F(Toilets, OpenWithTheirAreaAndProgressAndArePaidAtMostTenAtATimeWithWhatIsOwedSaved) {
    // The price is 25 and the target progress 5, while the save starts without progress, so the
    // toilet is hidden at first.
    Toilet(ToiletConfig(0, 25, 5), 2, 3);
    Saved().Cash = 1000;
    StartToilets();
    ToiletController& toilet = Controller();
    EXPECT_TRUE(IsIn<ToiletHiddenState>(toilet));
    EXPECT_FALSE(toilet.View().MeshesHolder()->ActiveSelf());
    EXPECT_EQ(_levelView->MaxProgress(1), _manager->Rooms[0]->GetTotalReward() + 4)
        << "the purchase reward joins its area's level";

    Saved().SaveProgress(5);
    _manager->FireProgressChanged(5);
    ASSERT_TRUE(IsIn<ToiletReadyToPurchaseState>(toilet));
    ASSERT_TRUE(IsRegistered(*toilet.ItemBuyUpdate()));
    testsupport::EventSpy progress(_manager->ADD_GAME_PROGRESS);

    const std::string id = toilet.Model()->ID;
    EXPECT_EQ(id, "Hotel1WC0");
    // Each call pays at most 10. What is owed goes from 25 to 15, 5 and 0, and the wallet from
    // 1000 to 990, 980 and 975; the last step takes only the 5 that are left.
    toilet.ItemBuyUpdate()->FirePlayerOnItem();
    EXPECT_EQ(toilet.Model()->PricePurchase, 15);
    EXPECT_EQ(Saved().LoadPlacePricePurchase(id, 25), 15) << "what is still owed survives a restart";
    toilet.ItemBuyUpdate()->FirePlayerOnItem();
    toilet.ItemBuyUpdate()->FirePlayerOnItem();
    EXPECT_EQ(Saved().Cash, 975);
    EXPECT_TRUE(IsIn<ToiletPurchasedState>(toilet));
    EXPECT_TRUE(Saved().LoadPlaceIsPurchased(id));
    // The second argument comes back when nothing is stored, so the 25 shows that the entry for
    // the debt is gone.
    EXPECT_EQ(Saved().LoadPlacePricePurchase(id, 25), 25) << "nothing is owed once bought";
    EXPECT_FALSE(IsRegistered(*toilet.ItemBuyUpdate()));
    EXPECT_EQ(progress.Values<1>(), std::vector<int>{4});
    EXPECT_TRUE(toilet.View().MeshesHolder()->ActiveSelf());
    EXPECT_FALSE(toilet.View().HudView().GetGameObject().ActiveSelf());
}

TEST_F(Toilets, APaymentStepNeverTakesMoreThanTheWalletOrWhatIsOwed) {
    // wallet, owed before the step → owed after, wallet after
    const struct {
        int64_t wallet;
        int owed;
        int owedAfter;
        int64_t walletAfter;
    } cases[] = {{7, 25, 18, 0}, {1000, 25, 15, 990}, {1000, 4, 0, 996}};
    Toilet(ToiletConfig(0, 25), 1, 1);
    StartToilets();
    ToiletController& toilet = Controller();
    ASSERT_TRUE(IsIn<ToiletReadyToPurchaseState>(toilet));
    for (const auto& c : cases) {
        Saved().Cash = c.wallet;
        toilet.Model()->PricePurchase = c.owed;
        toilet.ItemBuyUpdate()->FirePlayerOnItem();
        EXPECT_EQ(toilet.Model()->PricePurchase, c.owedAfter) << c.wallet << " against " << c.owed;
        EXPECT_EQ(Saved().Cash, c.walletAfter) << c.wallet << " against " << c.owed;
    }
    EXPECT_TRUE(IsIn<ToiletPurchasedState>(toilet));
}

TEST_F(Toilets, ACabinTakesItsVisitsThenRunsOutAsARegisteredDropZoneUntilARefillFreesIt) {
    BoughtToilet(0, 2, 3);
    // Cabin 0 has one visit left; cabin 1 was saved out of paper and comes back so.
    Saved().SaveVisitsCount("Hotel1WC0DropInventory0", kVisitsMax - 1);
    Saved().SaveVisitsCount("Hotel1WC0DropInventory1", kVisitsMax);
    StartToilets();
    ToiletController& toilet = Controller();
    ASSERT_TRUE(IsIn<ToiletPurchasedState>(toilet));
    const auto& first = Cabin(0);
    const auto& second = Cabin(1);
    EXPECT_EQ(second->ID, "Hotel1WC0DropInventory1");
    EXPECT_TRUE(toilet.IsCabineFree(*first));
    EXPECT_FALSE(toilet.IsCabineFree(*second));
    EXPECT_TRUE(IsRegistered(*second));
    EXPECT_EQ(ShownMesh(*second->View().Used()), 0);
    EXPECT_EQ(ShownMesh(*second->View().Available()), -1);
    // The value is the paper's flying time from the settings. An empty cabin carries it from the
    // start, without the player having to come near.
    EXPECT_FLOAT_EQ(second->Model()->Duration, 0.3f) << "a full bar marks it for a refill";

    const auto guest = GuestInRoom();
    // The guest sleeps for 1 s first; 120 frames are 2 s and leave room for that.
    ASSERT_TRUE(StepUntil([&] { return IsIn<UnitWalkToCabineState>(*guest); }, 120));
    // The cabin is reserved as the guest sets out and not when it arrives, so that a second guest
    // cannot choose it in the meantime. With the other cabin out of paper, none is left to offer.
    EXPECT_FALSE(toilet.IsCabineFree(*first)) << "taken while the guest is on the way";
    EXPECT_EQ(toilet.GetAvailableCabine(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return IsIn<UnitWalkToRemoveState>(*guest); }));
    EXPECT_EQ(toilet.Model()->Cash, 3) << "the stay fee lands as the guest leaves";
    EXPECT_EQ(Saved().LoadPlaceCash("Hotel1WC0"), 3);
    // The count went from 2 to 3, the maximum, with this visit. That closes the cabin and puts its
    // zone on the manager's list for the player.
    EXPECT_EQ(first->VisitsCount, kVisitsMax);
    EXPECT_EQ(Saved().LoadVisitsCount(first->ID), kVisitsMax);
    EXPECT_FALSE(first->IsAvailable());
    EXPECT_FALSE(toilet.IsCabineFree(*first));
    EXPECT_TRUE(IsRegistered(*first));
    EXPECT_EQ(first->Area, 1);

    // Called directly, in place of the player bringing paper. The count, the save, the meshes and
    // the list are all up to date when it returns.
    second->Refill();
    EXPECT_EQ(second->VisitsCount, 0);
    EXPECT_EQ(Saved().LoadVisitsCount(second->ID), 0);
    EXPECT_TRUE(toilet.IsCabineFree(*second));
    EXPECT_FALSE(IsRegistered(*second)) << "a refilled cabin wants no attention";
    EXPECT_EQ(ShownMesh(*second->View().Available()), 0);
    EXPECT_EQ(ShownMesh(*second->View().Used()), -1);
    EXPECT_EQ(toilet.GetAvailableCabine(), second);

    // A cabin that still has paper takes no refill.
    second->VisitsCount = 1;
    second->Refill();
    EXPECT_EQ(second->VisitsCount, 1);
}

TEST_F(Toilets, GuestsTakeAFreeCabinElseWaitInTheLineElseLeaveAndARefillCallsTheHeadOfTheLine) {
    // With one visit for each cabin, the first guest already uses up the paper, so the second has
    // to wait for the refill and not just for the door.
    _config->ToiletVisitsCountMax = 1;
    BoughtToilet(0, 1, 1);
    StartToilets();
    ToiletController& toilet = Controller();
    const auto first = GuestInRoom();
    const auto second = GuestInRoom();
    const auto third = GuestInRoom();
    const auto elsewhere = GuestInRoom(2);  // no toilet in area 2
    // All four wake in the same frame and are served in the order they were made: the first gets
    // the cabin, the second the one place in the line, and the third finds both taken.
    StepSeconds(_manager->Rooms[0]->Model()->StayDuration + 0.05f);
    EXPECT_TRUE(IsIn<UnitWalkToCabineState>(*first));
    EXPECT_EQ(toilet.Line().GetFirstCustomer(), second);
    EXPECT_TRUE(IsIn<UnitWalkState>(*second));
    EXPECT_TRUE(IsIn<UnitWalkToRemoveState>(*third)) << "cabin and line full: no toilet";
    EXPECT_TRUE(IsIn<UnitWalkToRemoveState>(*elsewhere));

    ASSERT_TRUE(StepUntil([&] { return IsIn<UnitWalkToRemoveState>(*first); }));
    EXPECT_FALSE(Cabin(0)->IsAvailable()) << "the one visit used up the paper";
    EXPECT_TRUE(IsIn<UnitIdleState>(*second)) << "waits at its place";
    // The cabin is empty of guests now but has no paper, so the head of the line is not called in
    // yet.
    EXPECT_EQ(toilet.Line().GetFirstCustomer(), second);

    Cabin(0)->Refill();
    // No frame runs between the refill and this check: the refill itself takes the head out of the
    // line, frees its place and reserves the cabin for it.
    EXPECT_TRUE(IsIn<UnitWalkToCabineState>(*second)) << "called in at once";
    EXPECT_EQ(toilet.Line().GetAvailablePlace(), toilet.Line().PlaceUnitMap().at(0).first);
    EXPECT_FALSE(toilet.IsCabineFree(*Cabin(0)));
    ASSERT_TRUE(StepUntil([&] { return IsIn<UnitWalkToRemoveState>(*second); }));
    // Two guests paid 3 each. The third and the one from area 2 left without a visit and paid
    // nothing.
    EXPECT_EQ(toilet.Model()->Cash, 2 * 3);
}

TEST_F(Toilets, GuestsUseOnlyTheFirstBoughtToiletOfTheirArea) {
    Toilet(ToiletConfig(0), 1, 1);  // not bought
    BoughtToilet(1, 1, 1);
    BoughtToilet(2, 1, 1);
    StartToilets();
    const auto guest = GuestInRoom();
    StepSeconds(_manager->Rooms[0]->Model()->StayDuration + 0.05f);
    ASSERT_TRUE(IsIn<UnitWalkToCabineState>(*guest));
    // The toilet that is not bought is passed over, and the guest takes the next one in order. The
    // third has a free cabin too, but is not touched.
    EXPECT_FALSE(Controller(1).IsCabineFree(*Cabin(0, 1)));
    EXPECT_TRUE(Controller(2).IsCabineFree(*Cabin(0, 2)));
}

TEST_F(Toilets, ThePlayerStoppingBesideAnEmptyCabinOffersPaperToTheNearerOneOnly) {
    // Two of the three cabins are saved as empty before the start, since a visit count is read
    // when its cabin is created.
    Saved().SaveVisitsCount("Hotel1WC0DropInventory0", kVisitsMax);
    Saved().SaveVisitsCount("Hotel1WC0DropInventory1", kVisitsMax);
    BoughtToilet(0, 3, 1);  // zones at x 0, 2 and 4; the third still has paper
    StartToilets();
    std::vector<ItemToiletController*> offered;
    _manager->ON_PLAYER_TRY_DROP_INVENTORY.Add(
        [&](ItemToiletController* cabin) { offered.push_back(cabin); });
    // player x → the cabin offered (index), or -1 for none
    const std::pair<float, int> stops[] = {{0.5f, 0}, {1.3f, 1}, {2.6f, 1}, {4.0f, -1}, {-0.85f, -1}};
    for (const auto& [x, expected] : stops) {
        offered.clear();
        _playerObject->GetTransform().SetPosition({x, 3.0f, 0.0f});  // the height does not count
        // The offer is made when the player comes to rest, so moving the figure alone does
        // nothing. The list is filled by the time this returns.
        _manager->Player->FireIdle();
        if (expected < 0) {
            EXPECT_TRUE(offered.empty()) << "at x " << x;
        } else {
            ASSERT_EQ(offered.size(), 1u) << "at x " << x;
            EXPECT_EQ(offered[0], Cabin(static_cast<size_t>(expected)).get()) << "at x " << x;
        }
    }
}

}  // namespace
}  // namespace level::testing
