/*
 * Runs guest arrival and check-in as a loop over desks, rooms and the queue. Each tick reserves a
 * free room for every desk in service that lacks one and then counts down the desks that have a
 * receptionist; desks without one are handed to the game manager for the player. A finished desk
 * raises ITEM_FINISHED, and its handler sends the first guest to the reserved room, books the fee
 * and refills the queue. A desk is subscribed to that event exactly while its entry holds a room,
 * and Exit relies on this.
 */
#include "level/reception/ReceptionModule.h"

#include <algorithm>

#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Log.h"
#include "core/Saturating.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hud/ComponentPoolFactory.h"
#include "level/item/ItemController.h"
#include "level/item/ItemReceptionController.h"
#include "level/reception/LineController.h"
#include "level/reception/ReceptionController.h"
#include "level/reception/ReceptionModel.h"
#include "level/room/RoomController.h"
#include "level/unit/UnitController.h"
#include "level/unit/UnitStates.h"
#include "level/unit/UnitView.h"
#include "level/world/GameManager.h"
#include "world/LevelView.h"

namespace level {

ReceptionModule::ReceptionModule(ReceptionModuleView& view) : game::ViewModule<ReceptionModuleView>(view) {}

ReceptionModule::~ReceptionModule() = default;

// Initialize already uses all four of these fields, directly or through FillQueue, so injection
// has to be complete before it runs.
void ReceptionModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&ReceptionModule::_timer);
    fields.Private(&ReceptionModule::_context);
    fields.Private(&ReceptionModule::_gameManager);
    fields.Private(&ReceptionModule::_levelView);
    game::ViewModule<ReceptionModuleView>::DeclareInjectedFields(fields);
}

void ReceptionModule::Initialize() {
    if (_view->ReceptionView == nullptr) {
        throw std::logic_error("ReceptionModuleView \"" + _view->GetGameObject().Path() +
                               "\" has no ReceptionView");
    }
    _reception = std::make_shared<ReceptionController>(*_view->ReceptionView, _context);
    _gameManager->Reception = _reception;
    // Remembered before the observer is added, so OnObjectChanged can tell a new level from other
    // changes.
    _receptionLvl = _reception->Model()->Lvl;
    UpdateReceptionists();
    FillQueue();
    _reception->Model()->AddObserver(this);
    // The callback goes through _reception, so it has to run while that pointer is still set; Exit
    // resets it.
    _subscriptions.OnRelease([this] { _reception->Model()->RemoveObserver(this); });
    _subscriptions.Add(_timer->TICK(), this, &ReceptionModule::OnTick);
}

// The model also reports changes that leave the level alone, such as the fee booked in
// OnItemFinished. Comparing levels keeps those from rerunning the receptionist setup.
void ReceptionModule::OnObjectChanged(core::Observable&) {
    if (_reception->Model()->Lvl == _receptionLvl) return;
    _receptionLvl = _reception->Model()->Lvl;
    UpdateReceptionists();
}

// The result points into _itemsMap and is valid only until an entry is added or the map is
// cleared, so look it up again rather than storing it.
ReceptionModule::DeskEntry* ReceptionModule::FindDesk(const ItemController* desk) {
    auto it = std::find_if(_itemsMap.begin(), _itemsMap.end(),
                           [desk](const DeskEntry& entry) { return entry.desk.get() == desk; });
    return it == _itemsMap.end() ? nullptr : &*it;
}

// Null means that nobody staffs the desk, which AssignRooms takes as the sign to leave it to the
// player.
std::shared_ptr<UnitController> ReceptionModule::Receptionist(const ItemController& desk) const {
    for (const auto& [item, unit] : _receptionistMap) {
        if (item == &desk) return unit;
    }
    return nullptr;
}

// Can be run again after every level change: desks and receptionists already registered are
// skipped, and nothing is taken out of service.
void ReceptionModule::UpdateReceptionists() {
    ReceptionModel& model = *_reception->Model();
    const auto& desks = _reception->Items();
    const int deskCount = static_cast<int>(desks.size());
    const int count = model.ReceptionistCount;
    // With 3 desks, a count of 2 opens 2 desks, and a count of 5 is cut to 3 for both values. A
    // count of 0 leaves ItemsToShow as it was, 1 by default, so one desk is open without a
    // receptionist.
    if (count >= 1 && count <= deskCount) {
        model.ItemsToShow = count;
    } else if (count > deskCount) {
        model.ReceptionistCount = deskCount;
        model.ItemsToShow = deskCount;
    }

    for (int i = 0; i < std::min(model.ItemsToShow, deskCount); ++i) {
        const auto& desk = desks[static_cast<size_t>(i)];
        if (FindDesk(desk.get()) == nullptr) _itemsMap.push_back({desk, nullptr});
    }

    // The count was capped at the number of desks above, which keeps the index in range.
    for (int i = 0; i < model.ReceptionistCount; ++i) {
        const auto& desk = desks[static_cast<size_t>(i)];
        if (Receptionist(*desk) != nullptr) continue;
        // The desk may have been given to the player at a lower level; it is withdrawn before the
        // receptionist takes over its countdown.
        _gameManager->RemoveItem(desk);
        UnitView* view = _view->Receptionist != nullptr ? _view->Receptionist->Get<UnitView>() : nullptr;
        if (view == nullptr) {
            core::Log::Error("Reception: no receptionist figure for desk " + std::to_string(i));
            continue;
        }
        auto unit = std::make_shared<UnitController>(*view, 0, _context);
        view->SetPosition(desk->Transform().Position());
        unit->SwitchToState(std::make_shared<UnitReceptionState>());
        _receptionistMap.emplace_back(desk.get(), unit);
    }
}

// Puts a new guest on every empty place of the queue. A pool that gives no figure costs only that
// place, which stays empty until the next call, while an empty pool list ends the whole fill.
void ReceptionModule::FillQueue() {
    const int looks = static_cast<int>(_view->Customers.size());
    LineController& line = _reception->Line();
    // A copy: the line is changed while it is walked.
    const std::vector<LineController::PlaceUnit> places = line.PlaceUnitMap();
    for (const auto& [place, queued] : places) {
        if (queued != nullptr) continue;
        if (looks == 0) {
            core::Log::Error("Reception: ReceptionModuleView has no Customers pools, so no guest arrives");
            return;
        }
        const glm::vec3 spawn = UnitSpawnPosition(*_levelView);
        const int look = _view->GetEngine().GetRandom().Range(0, looks);
        ui::ComponentPoolFactory* pool = _view->Customers[static_cast<size_t>(look)];
        UnitView* view = pool != nullptr ? pool->Get<UnitView>() : nullptr;
        if (view == nullptr) {
            core::Log::Error("Reception: the pool of guest look " + std::to_string(look) +
                             " gives no figure");
            continue;
        }
        auto unit = std::make_shared<UnitController>(*view, look, _context);
        view->SetPosition(spawn);
        unit->SwitchToState(std::make_shared<UnitWalkState>(place->Position()));
        unit->ON_REMOVE.Add(this, &ReceptionModule::OnCustomerRemove);
        line.SetCustomer(*place, unit);
        _customers.push_back(unit);
    }
    // Before anybody takes a step: the newcomers, and the guests the queue just sent on, wait for
    // the ones ahead of them.
    line.KeepDistance(kQueueSpacing);
}

// Reserving comes before counting, so a desk that gets its room in this tick also loses this
// tick's time: a duration of 1.0 is 0.98 after a tick of 0.02 seconds.
void ReceptionModule::OnTick() {
    _removedCustomers.clear();
    _reception->Line().KeepDistance(kQueueSpacing);
    AssignRooms();
    CountDownAtReceptionists();
}

// Works on a copy of the desk list and finds each entry anew, so the loop holds no iterator into
// _itemsMap while it calls other objects.
void ReceptionModule::AssignRooms() {
    const float proceedTime = ReceptionModel::UnitProceedTime;
    std::vector<std::shared_ptr<ItemController>> desks;
    for (const DeskEntry& entry : _itemsMap) desks.push_back(entry.desk);
    for (const auto& desk : desks) {
        DeskEntry* entry = FindDesk(desk.get());
        // A desk that still holds a room is in the middle of a check-in; going on would reserve a
        // second room and subscribe the handler again.
        if (entry == nullptr || entry->room != nullptr) continue;
        std::shared_ptr<RoomController> room = _gameManager->FindAvailableRoom();
        if (room == nullptr) continue;
        // Marked before the next desk asks, so two desks in the same pass do not share a room.
        room->IsAvailable = false;
        entry->room = room;
        desk->Model()->Duration = proceedTime;
        desk->Model()->DurationNominal = proceedTime;
        desk->Model()->SetChanged();
        desk->ITEM_FINISHED.Add(this, &ReceptionModule::OnItemFinished);
        // Without a receptionist the player serves the desk by standing at it.
        if (Receptionist(*desk) == nullptr) _gameManager->AddItem(desk);
    }
}

void ReceptionModule::CountDownAtReceptionists() {
    const float deltaTime = _view->GetEngine().GetTime().DeltaTime();
    std::vector<ItemController*> desks;
    for (const auto& [desk, unit] : _receptionistMap) desks.push_back(desk);
    // Firing the event runs OnItemFinished, which changes the model and notifies its observers, so
    // the walk uses a copy instead of _receptionistMap itself.
    for (ItemController* desk : desks) {
        DeskEntry* entry = FindDesk(desk);
        if (entry == nullptr || entry->room == nullptr) continue;
        ItemModel& model = *desk->Model();
        model.Duration -= deltaTime;
        model.SetChanged();
        // With ticks of 0.4 seconds the duration goes 0.6, 0.2, -0.2 and the desk finishes on the
        // third. The excess is dropped, because the next reservation starts again from the full
        // time.
        if (model.Duration <= 0.0f) desk->FireItemFinished();
    }
}

// Ends one reservation, whether the player or a receptionist finished the desk. Unsubscribing
// first keeps one handler per reservation, since AssignRooms subscribes again with the next room.
void ReceptionModule::OnItemFinished(ItemController* desk) {
    desk->ITEM_FINISHED.Remove(this, &ReceptionModule::OnItemFinished);
    DeskEntry* entry = FindDesk(desk);
    if (entry == nullptr || entry->room == nullptr) return;
    const std::shared_ptr<RoomController> room = std::move(entry->room);
    entry->room = nullptr;

    LineController& line = _reception->Line();
    const std::shared_ptr<UnitController> guest = line.GetFirstCustomer();
    if (guest == nullptr) {
        // Nobody to check in: the room goes back to the free rooms instead of staying reserved
        // for nobody until the hotel is left.
        room->IsAvailable = true;
        return;
    }

    // The guest's area and its room entry are set before the switch, so they are in place when the
    // walking state starts.
    guest->Area = room->Model()->Area;
    _gameManager->CustomerRoomMap[guest.get()] = room;
    guest->SwitchToState(std::make_shared<UnitWalkToRoomState>());
    // The queue moves up before FillQueue runs below, so newcomers go to the places that are empty
    // after the move.
    line.RearrangeCustomersLine();

    ReceptionModel& reception = *_reception->Model();
    reception.Cash = core::SaturatingAdd<std::int64_t>(reception.Cash, room->Model()->EntranceFee);
    reception.SetChanged();
    _gameManager->Model->SavePlaceCash(reception.ID, reception.Cash);
    _gameManager->FireGuestCheckedIn(room.get());

    FillQueue();
}

// Runs from inside the guest's own event. The local copy is taken before the erase, which could
// otherwise destroy the unit that the following lines still use.
void ReceptionModule::OnCustomerRemove(UnitController* unit) {
    unit->ON_REMOVE.Remove(this, &ReceptionModule::OnCustomerRemove);
    auto it = std::find_if(_customers.begin(), _customers.end(),
                           [unit](const auto& customer) { return customer.get() == unit; });
    if (it == _customers.end()) return;
    std::shared_ptr<UnitController> guest = *it;
    _customers.erase(it);
    // The map is keyed by address, so a leftover entry could later be found by a new unit created
    // at the same address.
    _gameManager->CustomerRoomMap.erase(unit);
    guest->Dispose();
    UnitView& view = guest->View();
    if (view.Index >= 0 && view.Index < static_cast<int>(_view->Customers.size())) {
        if (ui::ComponentPoolFactory* pool = _view->Customers[static_cast<size_t>(view.Index)])
            pool->Release(&view);
    }
    _removedCustomers.push_back(std::move(guest));
}

// Does nothing without a reception, so a second call is harmless. Desks, receptionists and guests
// are released before the reception, because the receptionist map holds plain pointers to its
// desks.
void ReceptionModule::Exit() {
    if (_reception == nullptr) return;
    for (DeskEntry& entry : _itemsMap) {
        if (entry.room != nullptr) entry.desk->ITEM_FINISHED.Remove(this, &ReceptionModule::OnItemFinished);
        _gameManager->RemoveItem(entry.desk);
    }
    _itemsMap.clear();

    for (const auto& [desk, unit] : _receptionistMap) unit->Dispose();
    _receptionistMap.clear();
    if (_view->Receptionist != nullptr) _view->Receptionist->ReleaseAllInstances();

    for (const auto& guest : _customers) {
        // Unsubscribed before Dispose, so a removal event raised on the way out cannot erase from
        // _customers while this loop walks it.
        guest->ON_REMOVE.Remove(this, &ReceptionModule::OnCustomerRemove);
        _gameManager->CustomerRoomMap.erase(guest.get());
        guest->Dispose();
    }
    _customers.clear();
    _removedCustomers.clear();
    for (ui::ComponentPoolFactory* pool : _view->Customers) {
        if (pool != nullptr) pool->ReleaseAllInstances();
    }

    _reception->Dispose();
    _reception.reset();
}

}  // namespace level
