/*
 * Takes a guest from the queue to its room, through its stay and on to whatever comes next. The
 * walk and the stay both look the room up in the manager's CustomerRoomMap, so the entry must
 * exist before the walk starts and last until the stay is over. A finished stay erases it, then
 * tries a soda machine, a toilet cabin, a place in the toilet's line and the exit, in that order.
 * Switching state can free the state that asks for it, so the code here holds what it still needs
 * in locals.
 */
#include "config/GameModel.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/scene/Transform.h"
#include "level/item/ItemToiletController.h"
#include "level/reception/LineController.h"
#include "level/room/RoomController.h"
#include "level/room/RoomStates.h"
#include "level/room/RoomView.h"
#include "level/soda/SodaController.h"
#include "level/soda/SodaGuestStates.h"
#include "level/toilet/ToiletController.h"
#include "level/unit/UnitController.h"
#include "level/unit/UnitStates.h"
#include "level/unit/UnitView.h"
#include "level/world/GameManager.h"
#include "world/LevelView.h"

namespace level {

void UnitWalkToRoomState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&UnitWalkToRoomState::_gameManager);
    UnitWalkState::DeclareInjectedFields(fields);
}

void UnitWalkToRoomState::Initialize() {
    _room = _gameManager->CustomerRoomMap.at(_unit.get());
    // Set before the base Initialize, which hands _endPosition to the navigation agent.
    _endPosition = _room->View().CustomerPosition().Position();
    UnitWalkState::Initialize();
    _unit->FireUnitRemoveFromLine();
}

void UnitWalkToRoomState::OnReachDistance() {
    // Leaving this state may free it: keep what comes after in locals.
    const std::shared_ptr<RoomController> room = _room;
    // The guest goes to sleep before the room turns occupied; the switch ends this state, so only
    // the local room is used after it.
    _unit->SwitchToState(std::make_shared<UnitInRoomState>());
    room->SwitchToState(std::make_shared<RoomOccupiedState>());
}

void UnitInRoomState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&UnitInRoomState::_levelView);
    fields.Private(&UnitInRoomState::_gameManager);
    UnitState::DeclareInjectedFields(fields);
}

void UnitInRoomState::Initialize() {
    _room = _gameManager->CustomerRoomMap.at(_unit.get());
    // A private copy that OnTick counts down; the room's model keeps its full value for the next
    // guest.
    _stayDuration = _room->Model()->StayDuration;
    UnitView& view = _unit->View();
    // The figure turns before the body is placed: the pillow position is a world position, and
    // turning the figure afterwards would swing the body away from it.
    view.GetTransform().SetRotation(_room->View().CustomerPosition().Rotation());
    if (engine::Transform* body = view.LocalTransform()) {
        _initLocalPosition = body->LocalPosition();
        if (const engine::Transform* pillow = _room->View().SleepPosition()) {
            body->SetPosition(pillow->Position());
        } else {
            // Lying back on the bed: the body moves back along its forward axis.
            body->SetLocalPosition(glm::vec3(0.0f, 0.0f, 1.0f) * _unitSleepDistance);
        }
    }
    view.SetAgentEnabled(false);
    view.Sleep();
    _subscriptions.Add(_timer->TICK(), this, &UnitInRoomState::OnTick);
}

// Undoes the shift onto the bed; otherwise the body would walk on beside the figure's real
// position.
void UnitInRoomState::Exit() {
    if (engine::Transform* body = _unit->View().LocalTransform()) body->SetLocalPosition(_initLocalPosition);
}

void UnitInRoomState::OnTick() {
    // With 1.0 second left and ticks of 0.4 the rest is 0.6, 0.2, then -0.2, so the guest leaves
    // on the third tick.
    _stayDuration -= _unit->View().GetEngine().GetTime().DeltaTime();
    if (_stayDuration > 0.0f) return;
    const auto self = shared_from_this();
    // Done while the guest is still in this state; from here on a lookup of its room finds no
    // entry.
    _gameManager->CustomerRoomMap.erase(_unit.get());
    LeaveRoom();
}

void UnitInRoomState::LeaveRoom() {
    // A machine with a can in the lobby or the room's area sells the guest a drink on the way.
    if (const std::shared_ptr<SodaController> machine =
            SodaController::FindForGuest(*_gameManager, _unit->Area, _unit->View().Position())) {
        _unit->SwitchToState(std::make_shared<UnitWalkToSodaState>(machine));
        return;
    }
    GoOnFromRoom(_unit, *_gameManager, *_levelView);
}

void GoOnFromRoom(const std::shared_ptr<UnitController>& unit, const GameManager& manager,
                  const game::LevelView& levelView) {
    // Switching states may free the caller, which may hold the only other reference.
    const std::shared_ptr<UnitController> guest = unit;
    // Area still holds the room's area here; UnitWalkToRemoveState sets it to -1, so the toilet
    // has to be looked up before that switch.
    if (const std::shared_ptr<ToiletController> toilet = manager.FindToilet(guest->Area)) {
        if (const std::shared_ptr<ItemToiletController> cabin = toilet->GetAvailableCabine()) {
            guest->SwitchToState(std::make_shared<UnitWalkToCabineState>(toilet, cabin));
            return;
        }
        LineController& line = toilet->Line();
        if (engine::Transform* place = line.GetAvailablePlace()) {
            // The toilet calls the guest from there when a cabin is free (or refilled).
            line.SetCustomer(*place, guest);
            guest->SwitchToState(std::make_shared<UnitWalkState>(place->Position()));
            return;
        }
    }
    // Reached without a toilet in the area, or when neither a cabin nor a place in the line is
    // free.
    guest->SwitchToState(std::make_shared<UnitWalkToRemoveState>(UnitSpawnPosition(levelView)));
}

}  // namespace level
