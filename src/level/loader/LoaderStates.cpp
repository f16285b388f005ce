#include "level/loader/LoaderStates.h"

#include <glm/geometric.hpp>

#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Timer.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaController.h"
#include "level/entity/EntityHudView.h"
#include "level/item/ItemController.h"
#include "level/loader/LoaderController.h"
#include "level/loader/LoaderView.h"
#include "level/world/GameManager.h"

namespace level {
void LoaderState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&LoaderState::_loader);
    fields.Protected(&LoaderState::_timer);
    fields.Protected(&LoaderState::_gameManager);
    fields.Protected(&LoaderState::_context);
    core::State::DeclareInjectedFields(fields);
}

void LoaderInitializeState::Initialize() {
    const LoaderModel& model = *_loader->Model();
    const std::shared_ptr<AreaController>& area = _loader->PurchaseArea();
    LoaderController* loader = _loader;
    if (model.IsPurchased() && AreaController::IsBought(area.get())) {
        loader->Idle();
        loader->FireStaffPurchased();
    } else if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(area.get()),
                                                        _gameManager->Model->LoadProgress(),
                                                        model.TargetPurchaseValue)) {
        loader->ReadyToPurchase();
    } else {
        loader->Hidden();
    }
}

void LoaderHiddenState::Initialize() {
    _loader->UnitView().Hide();
    _loader->View().HudView().GetGameObject().SetActive(false);
    _subscriptions.Add(_gameManager->PROGRESS_CHANGED, this, &LoaderHiddenState::OnProgressChanged);
    _subscriptions.Add(_gameManager->AREA_PURCHASED, this, &LoaderHiddenState::OnAreaPurchased);
}

void LoaderHiddenState::OnProgressChanged(int progress) {
    CheckIsPurchasable(progress);
}

void LoaderHiddenState::OnAreaPurchased(AreaController* area) {
    if (area->Config().Number != _loader->Model()->Area) return;
    CheckIsPurchasable(_gameManager->Model->LoadProgress());
}

void LoaderHiddenState::CheckIsPurchasable(int progress) {
    if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(_loader->PurchaseArea().get()),
                                                 progress, _loader->Model()->TargetPurchaseValue))
        _loader->ReadyToPurchase();
}

void LoaderReadyToPurchaseState::Initialize() {
    const std::shared_ptr<ItemController>& buy = _loader->ItemBuyUpdate();
    buy->Model()->Duration = 1.0f;
    EntityHudView& hud = _loader->View().HudView();
    hud.GetGameObject().SetActive(true);
    hud.ReadyToPuchase();
    _loader->UnitView().Hide();
    _subscriptions.Add(buy->PLAYER_ON_ITEM, this, &LoaderReadyToPurchaseState::PlayerOnItem);
    _gameManager->AddItem(buy);
    _subscriptions.OnRelease([manager = _gameManager, buy] { manager->RemoveItem(buy); });
}

void LoaderReadyToPurchaseState::PlayerOnItem(ItemController*) {
    if (!StaffPayment::PurchaseStep(_loader->Seat())) return;
    // Switching ends this state; keep what is needed after it.
    LoaderController* loader = _loader;
    const std::shared_ptr<GameManager> manager = _gameManager;
    loader->Idle();
    loader->FireStaffPurchased();
    StaffPayment::Finish(*manager);
}

void LoaderUpdateState::Initialize() {
    const std::shared_ptr<ItemController>& zone = _loader->ItemBuyUpdate();
    zone->Model()->Duration = 1.0f;
    _loader->View().HudView().ReadyToUpdate();
    StaffPayment::CheckIsUpdatable(_loader->Seat(), _gameManager->Model->LoadProgress());
    _subscriptions.Add(zone->PLAYER_ON_ITEM, this, &LoaderUpdateState::PlayerOnItem);
    _subscriptions.Add(_gameManager->PROGRESS_CHANGED, this, &LoaderUpdateState::OnProgressChanged);
}

void LoaderUpdateState::PlayerOnItem(ItemController*) {
    StaffPayment::UpgradeStep(_loader->Seat());
}

void LoaderUpdateState::OnProgressChanged(int progress) {
    StaffPayment::CheckIsUpdatable(_loader->Seat(), progress);
}

void LoaderIdleState::Initialize() {
    LoaderUpdateState::Initialize();
    LoaderUnitView& unit = _loader->UnitView();
    unit.SetEuler({0.0f, 180.0f, 0.0f});
    unit.Unhide();
    unit.SetAgentEnabled(false);
    unit.Idle(unit.Sex(), _loader->Inventories);
}

void LoaderWalkState::Initialize() {
    LoaderUpdateState::Initialize();
    LoaderUnitView& unit = _loader->UnitView();
    unit.Unhide();
    unit.Walk(_loader->Inventories);
    unit.SetAgentEnabled(true);
    unit.SetAgentSpeed(_loader->Model()->Speed);
    unit.SetAgentDestination(_endPosition);
    _subscriptions.Add(_timer->TICK(), this, &LoaderWalkState::OnTick);
}

void LoaderWalkState::OnTick() {
    if (glm::distance(_loader->UnitView().Position(), _endPosition) > kReachDistance) return;
    const auto self = shared_from_this();
    OnReachDistance();
}

void LoaderWalkToItemState::OnReachDistance() {
    _loader->FireArrivedToItem();
}

void LoaderWalkToUtilityState::OnReachDistance() {
    _loader->ArrivedToUtility();
}

void LoaderWalkHomeState::OnReachDistance() {
    _loader->FireArrivedHome();
}

void LoaderArrivedToUtilityState::Initialize() {
    LoaderUnitView& unit = _loader->UnitView();
    unit.SetAgentEnabled(false);
    unit.Idle(unit.Sex(), _loader->Inventories);
    _loader->FireStaffArrivedToUtility();
}

}  // namespace level
