#include "level/room/RoomStates.h"

#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Saturating.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaController.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemRoomController.h"
#include "level/item/ItemView.h"
#include "level/player/PlayerController.h"
#include "level/room/RoomController.h"
#include "level/room/RoomView.h"
#include "level/world/GameManager.h"

namespace level {
namespace {

glm::vec3 PlayerPosition(const GameManager& manager, const RoomController& room) {
    return manager.Player ? manager.Player->ViewTransform().Position() : room.Transform().Position();
}

}  // namespace

void RoomState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&RoomState::_room);
    fields.Protected(&RoomState::_timer);
    fields.Protected(&RoomState::_gameManager);
    core::State::DeclareInjectedFields(fields);
}

void RoomInitializeState::Initialize() {
    const RoomModel& model = *_room->Model();
    // A missing area has been logged by FindArea; the room then stays closed.
    const std::shared_ptr<AreaController> area = _gameManager->FindArea(model.Area);
    const config::GameModel& saved = *_gameManager->Model;
    if (model.IsPurchased() && AreaController::IsBought(area.get())) {
        if (saved.LoadPlaceIsUsed(model.ID)) {
            _room->SwitchToState(std::make_shared<RoomUsedState>());
        } else {
            _room->SwitchToState(std::make_shared<RoomAvailableState>());
        }
    } else if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(area.get()),
                                                        saved.LoadProgress(), model.TargetPurchaseValue)) {
        _room->SwitchToState(std::make_shared<RoomReadyToPurchaseState>());
    } else {
        _room->SwitchToState(std::make_shared<RoomHiddenState>());
    }
}

void RoomHiddenState::Initialize() {
    _area = _gameManager->FindArea(_room->Model()->Area);
    RoomView& view = _room->View();
    view.HudView().GetGameObject().SetActive(false);
    view.SetMeshesVisible(false);
    view.HideWallsHiddenState();
    view.HideWallsPurchasedState();
    OnLvlChanged(_gameManager->Model->LoadLvl());
    _subscriptions.Add(_gameManager->PROGRESS_CHANGED, this, &RoomHiddenState::OnProgressChanged);
    _subscriptions.Add(_gameManager->AREA_PURCHASED, this, &RoomHiddenState::OnAreaPurchased);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &RoomHiddenState::OnLvlChanged);
}

void RoomHiddenState::OnLvlChanged(int lvl) {
    if (AreaController::IsBought(_area.get())) _room->View().UpdateWallsHiddenState(lvl);
}

void RoomHiddenState::OnProgressChanged(int progress) {
    CheckIsPurchasable(progress);
}

void RoomHiddenState::CheckIsPurchasable(int progress) {
    if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(_area.get()), progress,
                                                 _room->Model()->TargetPurchaseValue)) {
        _room->SwitchToState(std::make_shared<RoomReadyToPurchaseState>());
    }
}

void RoomHiddenState::OnAreaPurchased(AreaController* area) {
    if (area->Config().Number != _room->Model()->Area) return;
    // The walls first: opening the room ends this state.
    OnLvlChanged(_gameManager->Model->LoadLvl());
    CheckIsPurchasable(_gameManager->Model->LoadProgress());
}

void RoomReadyToPurchaseState::Initialize() {
    _room->ItemBuyUpdate()->Model()->Duration = 1.0f;
    RoomView& view = _room->View();
    view.HudView().GetGameObject().SetActive(true);
    view.HudView().ReadyToPuchase();
    view.SetMeshesVisible(false);
    view.HideWallsPurchasedState();
    view.UpdateWallsHiddenState(_gameManager->Model->LoadLvl());
    _subscriptions.Add(_room->ItemBuyUpdate()->PLAYER_ON_ITEM, this, &RoomReadyToPurchaseState::PlayerOnItem);
    _gameManager->AddItem(_room->ItemBuyUpdate(), _subscriptions);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &RoomReadyToPurchaseState::OnLvlChanged);
}

void RoomReadyToPurchaseState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&RoomReadyToPurchaseState::_context);
    RoomState::DeclareInjectedFields(fields);
}

void RoomReadyToPurchaseState::OnLvlChanged(int lvl) {
    _room->View().UpdateWallsHiddenState(lvl);
}

void RoomReadyToPurchaseState::PlayerOnItem(ItemController*) {
    RoomModel& model = *_room->Model();
    const glm::vec3 label = _room->View().HudView().GetTransform().Position();
    if (PlacePayment::PurchaseStep(*_gameManager, model, *_room->ItemBuyUpdate(), label) !=
        PaymentStep::Completed) {
        return;
    }
    PlacePayment::ShowPlace(*_context, _room->Transform());
    // Switching ends this state; keep what is needed after it.
    RoomController* room = _room;
    const std::shared_ptr<GameManager> manager = _gameManager;
    manager->FireAddGameProgress(PlayerPosition(*manager, *room), model.PurchaseProgressReward);
    room->SwitchToState(std::make_shared<RoomAvailableState>());
    PlacePayment::PausePlayer(*manager);
    manager->FireTryShowInterstitial();
}

void RoomUpdateState::Initialize() {
    RoomModel& model = *_room->Model();
    RoomView& view = _room->View();
    _room->ItemBuyUpdate()->Model()->Duration = 1.0f;
    view.HideWallsHiddenState();
    view.HudView().ReadyToUpdate();
    view.SetMeshesVisible(true);
    SetInsideVisual(model.VisualIndex);
    OnLvlChanged(_gameManager->Model->LoadLvl());
    CheckIsUpdatable(_gameManager->Model->LoadProgress());
    _visualIndex = model.VisualIndex;
    model.AddObserver(this);
    _subscriptions.OnRelease([this] { _room->Model()->RemoveObserver(this); });
    _subscriptions.Add(_room->ItemBuyUpdate()->PLAYER_ON_ITEM, this, &RoomUpdateState::PlayerOnItem);
    _subscriptions.Add(_gameManager->PROGRESS_CHANGED, this, &RoomUpdateState::CheckIsUpdatable);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &RoomUpdateState::OnLvlChanged);
}

void RoomUpdateState::OnObjectChanged(core::Observable&) {
    const int visualIndex = _room->Model()->VisualIndex;
    if (visualIndex == _visualIndex) return;
    _visualIndex = visualIndex;
    UpdateRoomVisual(visualIndex);
}

void RoomUpdateState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
}

void RoomUpdateState::SetInsideVisual(int visualIndex) {
    if (ConstructionInsideView* inside = _room->View().InsideWalls())
        inside->MeshesVisibilityIndex(visualIndex);
}

void RoomUpdateState::ShowFurnitureAvailable(int visualIndex) {
    for (const auto& item : _room->Items()) item->View().SetVisual(true, visualIndex);
}

void RoomUpdateState::OnLvlChanged(int lvl) {
    RoomView& view = _room->View();
    if (view.OutsideWalls() != nullptr) view.OutsideWalls()->MeshesVisibilityLvl(lvl);
    view.UpdateWallsPurchasedState(lvl);
}

void RoomUpdateState::CheckIsUpdatable(int progress) {
    PlacePayment::CheckIsUpdatable(*_gameManager, *_room->Model(), progress,
                                   _room->View().HudView().GetGameObject(), _room->ItemBuyUpdate());
}

void RoomUpdateState::PlayerOnItem(ItemController*) {
    const glm::vec3 label = _room->View().HudView().GetTransform().Position();
    if (PlacePayment::UpgradeStep(*_gameManager, *_room->Model(), *_room->ItemBuyUpdate(), label) !=
        PaymentStep::Completed) {
        return;
    }
    // Held here: pausing the player may switch states and leave this one.
    const std::shared_ptr<GameManager> manager = _gameManager;
    CheckIsUpdatable(manager->Model->LoadProgress());
    // Granted with the payment (in its commit); the interior panel's close only shows the flight.
    manager->GrantProgress(_room->Model()->UpdateProgressReward);
    manager->FireRoomUpgraded(_room);
    PlacePayment::PausePlayer(*manager);
    manager->FireTryShowInterstitial();
}

void RoomAvailableState::Initialize() {
    RoomUpdateState::Initialize();
    RoomModel& model = *_room->Model();
    _gameManager->Model->SavePlaceIsUsed(model.ID, false);
    _room->IsAvailable = true;
    _room->View().SetDarkLight(false);
    ShowFurnitureAvailable(model.VisualIndex);
}

void RoomAvailableState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
    ShowFurnitureAvailable(visualIndex);
}

void RoomOccupiedState::Initialize() {
    RoomUpdateState::Initialize();
    _stayDuration = _room->Model()->StayDuration;
    _room->View().SetDarkLight(true);
    _subscriptions.Add(_timer->TICK(), this, &RoomOccupiedState::OnTick);
}

void RoomOccupiedState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
    ShowFurnitureAvailable(visualIndex);
}

void RoomOccupiedState::OnTick() {
    _stayDuration -= _room->View().GetEngine().GetTime().DeltaTime();
    if (_stayDuration > 0.0f) return;
    RoomModel& model = *_room->Model();
    model.Cash = core::SaturatingAdd<std::int64_t>(model.Cash, model.StayFee);
    model.SetChanged();
    _gameManager->Model->SavePlaceCash(model.ID, model.Cash);
    _room->SwitchToState(std::make_shared<RoomUsedState>());
}

void RoomUsedState::Initialize() {
    RoomUpdateState::Initialize();
    RoomModel& model = *_room->Model();
    _gameManager->Model->SavePlaceIsUsed(model.ID, true);
    _room->View().SetDarkLight(false);
    for (const auto& item : _room->Items()) {
        item->View().SetVisual(false, model.VisualIndex);
        ItemModel& work = *item->Model();
        work.Duration = model.CleaningTime;
        work.DurationNominal = model.CleaningTime;
        work.SetChanged();
        // The zone stays registered after this state: cleaning it takes it out.
        _gameManager->AddItem(item);
        _subscriptions.Add(item->ITEM_FINISHED, this, &RoomUsedState::OnItemFinished);
    }
}

void RoomUsedState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
    for (const auto& item : _room->Items())
        item->View().SetVisual(item->Model()->Duration <= 0.0f, visualIndex);
}

void RoomUsedState::OnItemFinished(ItemController* zone) {
    zone->ITEM_FINISHED.Remove(this, &RoomUsedState::OnItemFinished);
    for (const auto& item : _room->Items()) {
        if (item.get() == zone) item->View().SetVisual(true, _room->Model()->VisualIndex);
    }
    if (!RoomCleaned()) return;
    RoomController* room = _room;
    std::shared_ptr<GameManager> manager = _gameManager;  // the switch below disposes this state
    room->SwitchToState(std::make_shared<RoomAvailableState>());
    manager->FireRoomCleaned(room);
}

bool RoomUsedState::RoomCleaned() const {
    for (const auto& item : _room->Items()) {
        if (item->Model()->Duration > 0.0f) return false;
    }
    return true;
}

}  // namespace level
