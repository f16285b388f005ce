#pragma once

#include <memory>
#include <string>

#include "config/ReceptionConfig.h"
#include "hud/ComponentPoolFactory.h"
#include "level/LevelFixture.h"
#include "level/item/ItemReceptionController.h"
#include "level/reception/LineController.h"
#include "level/reception/ReceptionController.h"
#include "level/reception/ReceptionModel.h"
#include "level/reception/ReceptionModule.h"
#include "level/reception/ReceptionModuleView.h"
#include "level/reception/ReceptionView.h"
#include "level/reception/RouteView.h"
#include "level/unit/UnitController.h"
#include "level/unit/UnitStates.h"
#include "level/unit/UnitView.h"
#include "support/GameTestBed.h"

namespace level::testing {

// A hotel visit with a reception: the places' fixture plus a content folder holding the guest
// and receptionist figures, which the pools copy. The queue route runs along +x from (0, 0, 5),
// one metre a place; guests appear at (0, 0, 10).
class ReceptionFixture : public LevelFixture {
protected:
    static constexpr glm::vec3 kSpawn{0.0f, 0.0f, 10.0f};

    ReceptionFixture() {
        UseContent("hotel-reception-test");
        WriteFigure("figures/Guest");
        WriteFigure("figures/Receptionist");

        engine::GameObject& spawn = _root.CreateChild("Spawn");
        spawn.GetTransform().SetPosition(kSpawn);
        _levelView->_unitSpawnPoint = &spawn.GetTransform();
        _receptionConfig = std::make_shared<config::ReceptionConfig>();
        // Level 0 is served by the player, level 1 brings one receptionist, level 2 two.
        _receptionConfig->Lvls = {{0, 0, 0}, {0, 1, 50}, {0, 2, 80}};
        // Without a mesh, agents walk straight lines at this speed.
        _config->CustomerWalkSpeed = 6.0f;
    }

    ~ReceptionFixture() override {
        if (_reception) _reception->Dispose();
    }

    // A figure template: a UnitView with its navigation agent and an animated body.
    void WriteFigure(const std::string& resourcePath) {
        WriteResource(resourcePath, R"({"type": "Template", "object": {"name": "Figure",
            "components": [{"type": "NavigationAgent"},
                           {"type": "UnitView", "_navigationAgent": "@Figure", "_animator": "@Figure/Body",
                            "_localTransform": "@Figure/Body"}],
            "children": [{"name": "Body", "components": [{"type": "Animator"}]}]}})");
    }

    // The reception with `desks` desks and a queue of `places` places, and its module view with
    // `looks` guest pools.
    ReceptionModuleView& BuildReception(int desks, int places, int looks = 2) {
        engine::GameObject& object = _root.CreateChild("Reception");
        auto& view = object.AddComponent<ReceptionView>();
        view._type = config::EntityType::Reception;
        view._config = _receptionConfig;
        view._hudView = &Label(object);
        view._itemBuyUpdateView = &Zone(object, "Buy", ItemType::BuyUpdate);
        view._itemCashPileView = &Zone(object, "Pile", ItemType::CashPile);
        for (int i = 0; i < desks; ++i) {
            engine::GameObject& deskObject = object.CreateChild("Desk" + std::to_string(i));
            deskObject.GetTransform().SetPosition({static_cast<float>(i) * 2.0f, 0.0f, 3.0f});
            auto& desk = deskObject.AddComponent<ItemFillBarView>();
            desk._type = ItemType::ReceptionDesk;
            desk._fillBar = &FillBar(deskObject);
            view._items.push_back(&desk);
        }
        engine::GameObject& route = object.CreateChild("Line");
        for (int i = 0; i < places; ++i) {
            route.CreateChild("Place" + std::to_string(i))
                .GetTransform()
                .SetPosition({static_cast<float>(i), 0.0f, 5.0f});
        }
        view._line = &route.AddComponent<RouteView>();

        auto& module = _root.AddComponent<ReceptionModuleView>();
        module.ReceptionView = &view;
        for (int i = 0; i < looks; ++i)
            module.Customers.push_back(
                &testsupport::AddPool(_root, "Guests" + std::to_string(i), "figures/Guest", 2));
        module.Receptionist = &testsupport::AddPool(_root, "Receptionists", "figures/Receptionist", 1);
        _receptionView = &module;
        return module;
    }

    // Starts the reception module, as the play state does before the other modules.
    ReceptionModule& StartReception() {
        Wake();
        _reception = Module<ReceptionModule>(*_receptionView);
        return *_reception;
    }

    // A bought room in area 1 (area 1 and room 0 are bought from the start).
    RoomView& BoughtRoom(int number) {
        Saved().SavePlaceIsPurchased("Hotel1Room" + std::to_string(number));
        RoomView& room = Room(RoomConfig(number, 1), 1);
        room.GetTransform().SetPosition({-5.0f * static_cast<float>(number + 1), 0.0f, 0.0f});
        return room;
    }

    // Area 1, `rooms` bought rooms, then both modules in the play state's order.
    void StartHotel(int rooms) {
        Area(AreaConfig(1, 1));
        for (int i = 0; i < rooms; ++i) BoughtRoom(i);
        StartReception();
        StartModule();
    }

    ReceptionController& Controller() const { return *_reception->Reception(); }
    ItemReceptionController& Desk(int index) const {
        return *Controller().Items().at(static_cast<size_t>(index));
    }
    std::shared_ptr<UnitController> GuestAt(int place) const {
        return Controller().Line().PlaceUnitMap().at(static_cast<size_t>(place)).second;
    }
    bool IsRegistered(const ItemController& zone) const {
        for (const auto& item : _manager->Items()) {
            if (item.get() == &zone) return true;
        }
        return false;
    }
    template <class TState>
    static bool IsIn(const UnitController& unit) {
        return std::dynamic_pointer_cast<TState>(unit.CurrentState()) != nullptr;
    }
    int InState(const std::function<bool(const UnitController&)>& test) const {
        int count = 0;
        for (const auto& guest : _reception->Customers()) count += test(*guest) ? 1 : 0;
        return count;
    }
    // Frames until every queued guest stands at its place.
    void StepUntilQueued(int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            bool standing = true;
            for (const auto& [place, guest] : Controller().Line().PlaceUnitMap()) {
                if (guest == nullptr || !IsIn<UnitIdleState>(*guest)) standing = false;
            }
            if (standing) return;
            Step();
        }
        FAIL() << "the queue did not settle in " << maxFrames << " frames";
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::shared_ptr<config::ReceptionConfig> _receptionConfig;
    ReceptionModuleView* _receptionView = nullptr;
    std::shared_ptr<ReceptionModule> _reception;
};

}  // namespace level::testing
