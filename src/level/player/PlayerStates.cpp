#include "level/player/PlayerStates.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/entity/EntityController.h"
#include "level/item/ItemController.h"
#include "level/player/PlayerController.h"
#include "level/player/PlayerModel.h"
#include "level/player/PlayerView.h"
#include "level/world/GameManager.h"
#include "world/CameraController.h"
#include "world/GameView.h"
#include "world/Joystick.h"

namespace level {

void PlayerState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&PlayerState::_player);
    fields.Protected(&PlayerState::_timer);
    fields.Protected(&PlayerState::_gameManager);
    fields.Protected(&PlayerState::_gameView);
    fields.Protected(&PlayerState::_gameConfig);
    core::State::DeclareInjectedFields(fields);
}

PlayerView& PlayerState::View() const {
    return _player->View();
}

game::Joystick* PlayerState::Joystick() const {
    return _gameView ? _gameView->Joystick() : nullptr;
}

game::CameraController* PlayerState::Camera() const {
    return _gameView ? _gameView->CameraController() : nullptr;
}

bool PlayerState::IsJoystickTouched() const {
    const game::Joystick* joystick = Joystick();
    return joystick != nullptr && joystick->IsTouched();
}

int PlayerState::CarriedCount() const {
    return static_cast<int>(_gameManager->Model->InventoryTypes.size());
}

float PlayerState::DeltaTime() const {
    return View().GetEngine().GetTime().DeltaTime();
}

bool PlayerState::IsCurrent() const {
    return _player->Current().get() == this;
}

void PlayerFindEntityState::Initialize() {
    _subscriptions.Add(_timer->ONE_SECOND_TICK(), this, &PlayerFindEntityState::OnSecondTick);
}

void PlayerFindEntityState::OnSecondTick() {
    game::CameraController* camera = Camera();
    if (camera == nullptr) return;
    const auto entity = _gameManager->FindClosestEntity(_gameConfig->EntityRadius);
    camera->SetSign(entity ? entity->CameraAngleSign : 0);
}

void PlayerIdleState::Initialize() {
    PlayerFindEntityState::Initialize();
    View().SetAgentEnabled(false);
    View().Idle(_player->Model()->Sex, CarriedCount());
    _player->FireIdle();
    // A handler of ON_IDLE may have moved the player on; then this state has already been left.
    if (!IsCurrent()) return;
    _subscriptions.Add(_gameManager->ITEM_ADDED, this, &PlayerIdleState::OnItemAdded);
    _subscriptions.Add(_timer->TICK(), this, &PlayerIdleState::OnTick);
    FindItem();
}

void PlayerIdleState::OnTick() {
    if (IsJoystickTouched()) _player->SwitchToState(std::make_shared<PlayerWalkState>());
}

void PlayerIdleState::OnItemAdded(ItemController*) {
    FindItem();
}

void PlayerIdleState::FindItem() {
    const std::shared_ptr<ItemController> item = _gameManager->FindClosestUsedItem();
    if (item == nullptr) return;
    switch (item->Type()) {
        case ItemType::Clean:
            _player->SwitchToState(std::make_shared<PlayerCleaningState>(item));
            break;
        case ItemType::BuyUpdate:
            _player->SwitchToState(std::make_shared<PlayerOnItemState>(item));
            break;
        case ItemType::ReceptionDesk:
            _player->SwitchToState(std::make_shared<PlayerReceptionState>(item));
            break;
        case ItemType::ShowHud:
            _player->SwitchToState(std::make_shared<PlayerElevatorState>(item));
            break;
        case ItemType::None:
        case ItemType::CashPile:
        case ItemType::DropInventory:
        case ItemType::GetInventory:
            // Served by the cash and supply modules, which watch the player themselves.
            break;
    }
}

float PlayerWalkState::ShortestTurn(float fromYaw, float toYaw) {
    const float difference = toYaw - fromYaw;
    const float r = std::clamp(difference - 360.0f * std::floor(difference / 360.0f), 0.0f, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

void PlayerWalkState::Initialize() {
    PlayerFindEntityState::Initialize();
    View().SetAgentEnabled(true);
    _walkSpeed = _player->Model()->WalkSpeed();
    _rotateSpeed = _player->Model()->RotateSpeed();
    View().Walk(CarriedCount());
    _subscriptions.Add(_timer->TICK(), this, &PlayerWalkState::OnTick);
}

void PlayerWalkState::OnTick() {
    const game::Joystick* joystick = Joystick();
    const float h = joystick != nullptr ? joystick->Horizontal() : 0.0f;
    const float v = joystick != nullptr ? joystick->Vertical() : 0.0f;
    const float dt = DeltaTime();
    engine::Transform& transform = View().GetTransform();

    // Pushing the stick up walks away from the camera.
    const game::CameraController* camera = Camera();
    const float cameraYaw = camera != nullptr ? camera->GetTransform().LocalEulerAngles().y : 0.0f;
    const float heading = cameraYaw + std::atan2(h, v) * kRadiansToDegrees;

    const glm::vec3 euler = transform.LocalEulerAngles();
    const float turn = ShortestTurn(euler.y, heading);
    const float push = h * h + v * v;
    const float k = std::clamp(push * dt * _rotateSpeed, 0.0f, 1.0f);
    transform.SetLocalEulerAngles({0.0f, euler.y + k * turn, euler.z});

    // Far off the heading the player turns on the spot before it walks.
    const float speed =
        std::sqrt(push) * (1.0f - std::min(std::abs(turn) / kTurnOnTheSpotAngle, 1.0f)) * _walkSpeed;
    const glm::vec3 forward = transform.Forward();
    if (glm::length(forward) > 0.0f) {
        transform.SetPosition(transform.Position() + glm::normalize(forward) * speed * dt);
    }

    if (joystick == nullptr || !joystick->IsTouched()) {
        _player->SwitchToState(std::make_shared<PlayerIdleState>());
    }
}

void PlayerItemState::Initialize() {
    OnEnter();
    // The player claims the zone while working on it and hands it back on leaving if work is
    // still owed; finishing it takes it out for good.
    _gameManager->RemoveItem(_item);
    _subscriptions.Add(_timer->TICK(), this, &PlayerItemState::OnTick);
}

void PlayerItemState::Exit() {
    if (_item->Model()->Duration > 0.0f) _gameManager->AddItem(_item);
}

void PlayerItemState::OnTick() {
    // Walking off disposes this state and drops the machine's hold on it, but the frame's work
    // below still runs on it.
    const std::shared_ptr<PlayerState> self = _player->Current();
    if (IsJoystickTouched()) _player->SwitchToState(std::make_shared<PlayerWalkState>());
    // Even when the player just walked off, this frame's work still counts.
    PlayerOnItem();
}

void PlayerItemState::PlayerOnItem() {
    ItemModel& model = *_item->Model();
    model.Duration -= DeltaTime();
    model.SetChanged();
    if (model.Duration <= 0.0f) OnItemFinished();
}

void PlayerItemState::OnItemFinished() {
    // Walking off on this very frame put the zone back while work still looked owed; it is done
    // now, so nobody may take it up again.
    _gameManager->RemoveItem(_item);
    _item->FireItemFinished();
    _player->SwitchToState(std::make_shared<PlayerIdleState>());
}

void PlayerCleaningState::OnEnter() {
    View().Clean();
}

void PlayerOnItemState::OnEnter() {
    View().Idle(_player->Model()->Sex, CarriedCount());
}

void PlayerOnItemState::PlayerOnItem() {
    _item->FirePlayerOnItem();
}

void PlayerElevatorState::OnEnter() {
    // The places never open panels: the panel side answers the event with the hotels panel.
    _gameManager->FireHotelsHudOpen();
    View().Idle(_player->Model()->Sex, CarriedCount());
}

void PlayerPauseState::Initialize() {
    View().Idle(_player->Model()->Sex, CarriedCount());
    _subscriptions.Add(_timer->TICK(), this, &PlayerPauseState::OnTick);
}

void PlayerPauseState::OnTick() {
    if (IsJoystickTouched()) _player->SwitchToState(std::make_shared<PlayerWalkState>());
}

void PlayerSelectionState::Initialize() {
    _positionCached = View().Position();
    View().SetAgentEnabled(false);
    // The stage is off the walkable floor: the figure is put there directly, not onto the
    // nearest walkable point.
    View().GetTransform().SetPosition(_position);
    View().SetEuler({0.0f, kStageYaw, 0.0f});
    View().Idle(_player->Model()->Sex, 0);
}

void PlayerSelectionState::Exit() {
    View().SetPosition(_positionCached);
}

}  // namespace level
