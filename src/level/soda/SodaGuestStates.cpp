#include "level/soda/SodaGuestStates.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/soda/SodaController.h"
#include "level/soda/SodaView.h"
#include "level/unit/UnitController.h"
#include "level/unit/UnitView.h"
#include "level/world/GameManager.h"
#include "world/LevelView.h"

namespace level {
namespace {

constexpr float kDrinkHeight = 1.0f;   // metres above the guest's feet, where the hand holds the can
constexpr float kDrinkReach = -0.15f;  // metres in front of the guest: drawn back from the machine
constexpr float kDrinkSide = 0.35f;    // metres to the guest's right, so the can shows beside the body

}  // namespace

UnitWalkToSodaState::UnitWalkToSodaState(std::shared_ptr<SodaController> machine)
    : _machine(std::move(machine)) {
    const glm::vec3 spot = _machine->Slot()->View().CustomerPosition();
    _endPosition = {spot.x, 0.0f, spot.z};
}

void UnitWalkToSodaState::Initialize() {
    _machine->Reserve();
    UnitWalkState::Initialize();
}

void UnitWalkToSodaState::Exit() {
    // There, the guest buys with the can it kept; turned away, it leaves the can to others.
    _machine->Release();
}

void UnitWalkToSodaState::OnReachDistance() {
    _unit->SwitchToState(std::make_shared<UnitBuySodaState>(_machine));
}

UnitBuySodaState::UnitBuySodaState(std::shared_ptr<SodaController> machine) : _machine(std::move(machine)) {}

void UnitBuySodaState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&UnitBuySodaState::_levelView);
    fields.Private(&UnitBuySodaState::_gameManager);
    UnitState::DeclareInjectedFields(fields);
}

void UnitBuySodaState::Initialize() {
    _machine->GuestArrived();
    _saleDuration = _machine->Model()->SaleDuration;
    UnitView& view = _unit->View();
    view.SetAgentEnabled(false);
    const glm::vec3 at = view.Position();
    const glm::vec3 to = _machine->Transform().Position() - at;
    const float yaw = (std::abs(to.x) + std::abs(to.z) > 1e-4f) ? glm::degrees(std::atan2(to.x, to.z)) : 0.0f;
    view.SetEuler({0.0f, yaw, 0.0f});
    // The carrying pose holds the can.
    view.Idle(view.Sex(), 1);
    if (engine::GameObject* drink = _machine->View().Drink()) {
        const float radians = glm::radians(yaw);
        const glm::vec3 forward(std::sin(radians), 0.0f, std::cos(radians));
        const glm::vec3 right(forward.z, 0.0f, -forward.x);
        drink->GetTransform().SetPosition(at + glm::vec3(0.0f, kDrinkHeight, 0.0f) + forward * kDrinkReach +
                                          right * kDrinkSide);
        drink->SetActive(true);
    }
    _machine->Slot()->FireUnitLeftToiletCabine();
    _subscriptions.Add(_timer->TICK(), this, &UnitBuySodaState::OnTick);
}

void UnitBuySodaState::Exit() {
    _machine->GuestLeft();
}

void UnitBuySodaState::OnTick() {
    _saleDuration -= _unit->View().GetEngine().GetTime().DeltaTime();
    if (_saleDuration > 0.0f) return;
    const auto self = shared_from_this();
    GoOnFromRoom(_unit, *_gameManager, *_levelView);
}

}  // namespace level
