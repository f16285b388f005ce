/*
 * Takes a guest to a toilet cabin, keeps it there for the cabin's stay and then sends it out of
 * the hotel. The walk marks the cabin as taken and opens its door on approach; the state inside
 * closes the door, counts the time down and announces when the guest leaves.
 */
#include <glm/geometric.hpp>

#include "core/Timer.h"
#include "engine/Engine.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/toilet/ToiletController.h"
#include "level/unit/UnitController.h"
#include "level/unit/UnitStates.h"
#include "level/unit/UnitView.h"
#include "world/LevelView.h"

namespace level {

UnitWalkToCabineState::UnitWalkToCabineState(std::shared_ptr<ToiletController> toilet,
                                             std::shared_ptr<ItemToiletController> item)
    : _toilet(std::move(toilet)), _cabine(std::move(item)) {
    // Cabins stand on the ground floor: the guest walks to the spot below the cabin's place.
    const glm::vec3 place = _cabine->View().CustomerPosition();
    // For a cabin place of (3, 1.2, 5) the target is (3, 0, 5). The arrival check measures height
    // too, so with 1.2 kept a guest on the ground would never come within kReachDistance.
    _endPosition = {place.x, 0.0f, place.z};
}

void UnitWalkToCabineState::Initialize() {
    UnitWalkState::Initialize();
    // Nobody else is sent to a cabin a guest is on the way to.
    _toilet->SetCabineFree(*_cabine, false);
    // Kept apart from the walk's own tick subscription, so that releasing it once the door is open
    // leaves the arrival check running.
    _doorSubscription.Add(_timer->TICK(), this, &UnitWalkToCabineState::OnDoorTick);
}

// Covers a guest that leaves this state before it has come near enough to open the door.
void UnitWalkToCabineState::Exit() {
    _doorSubscription.ReleaseAll();
}

void UnitWalkToCabineState::OnDoorTick() {
    if (glm::distance(_unit->View().Position(), _endPosition) > _openDoorDistance) return;
    _cabine->View().OpenDoor();
    _doorSubscription.ReleaseAll();
}

void UnitWalkToCabineState::OnReachDistance() {
    _unit->SwitchToState(std::make_shared<UnitInToiletCabineState>(_cabine));
}

UnitInToiletCabineState::UnitInToiletCabineState(std::shared_ptr<ItemToiletController> cabine)
    : _cabine(std::move(cabine)) {}

void UnitInToiletCabineState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&UnitInToiletCabineState::_levelView);
    UnitState::DeclareInjectedFields(fields);
}

void UnitInToiletCabineState::Initialize() {
    _toiletDuration = _cabine->StayDuration;
    ItemToiletCabineView& cabin = _cabine->View();
    cabin.CloseDoor();
    UnitView& view = _unit->View();
    view.SetAgentEnabled(false);
    view.Service(cabin.UnitAnimationType());
    view.SetEuler({0.0f, cabin.UnitAngle(), 0.0f});
    _subscriptions.Add(_timer->TICK(), this, &UnitInToiletCabineState::OnTick);
}

void UnitInToiletCabineState::OnTick() {
    _toiletDuration -= _unit->View().GetEngine().GetTime().DeltaTime();
    if (_toiletDuration > 0.0f) return;
    // The switch below may drop the machine's reference to this state, while _cabine and
    // _levelView are still read on the way.
    const auto self = shared_from_this();
    ItemToiletCabineView& cabin = _cabine->View();
    cabin.OpenDoor();
    cabin.CloseDoorWithDelay();
    // The cabin was marked taken when the walk began. It is not marked free here; the leaving is
    // only announced, and that happens before the guest turns to the exit.
    _cabine->FireUnitLeftToiletCabine();
    _unit->SwitchToState(std::make_shared<UnitWalkToRemoveState>(UnitSpawnPosition(*_levelView)));
}

}  // namespace level
