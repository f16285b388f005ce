#include "level/cleaner/CleanerStates.h"

#include <glm/geometric.hpp>

#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Timer.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaController.h"
#include "level/cleaner/CleanerController.h"
#include "level/cleaner/CleanerView.h"
#include "level/entity/EntityHudView.h"
#include "level/item/ItemController.h"
#include "level/world/GameManager.h"

namespace level {
void CleanerState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&CleanerState::_cleaner);
    fields.Protected(&CleanerState::_timer);
    fields.Protected(&CleanerState::_gameManager);
    fields.Protected(&CleanerState::_context);
    core::State::DeclareInjectedFields(fields);
}

bool CleanerState::FindUsedItem() {
    std::shared_ptr<ItemController> item =
        _gameManager->FindUsedItem(_cleaner->Model()->Area, _cleaner->View().TargetItem());
    if (item == nullptr) return false;
    _gameManager->RemoveItem(item);
    _cleaner->SwitchToState(std::make_shared<CleanerWalkToItemState>(std::move(item)));
    return true;
}

void CleanerInitializeState::Initialize() {
    const CleanerModel& model = *_cleaner->Model();
    const std::shared_ptr<AreaController>& area = _cleaner->Area();
    if (model.IsPurchased() && AreaController::IsBought(area.get())) {
        _cleaner->SwitchToState(std::make_shared<CleanerIdleState>());
    } else if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(area.get()),
                                                        _gameManager->Model->LoadProgress(),
                                                        model.TargetPurchaseValue)) {
        _cleaner->SwitchToState(std::make_shared<CleanerReadyToPurchaseState>());
    } else {
        _cleaner->SwitchToState(std::make_shared<CleanerHiddenState>());
    }
}

void CleanerHiddenState::Initialize() {
    _cleaner->UnitView().Hide();
    _cleaner->View().HudView().GetGameObject().SetActive(false);
    _subscriptions.Add(_gameManager->PROGRESS_CHANGED, this, &CleanerHiddenState::OnProgressChanged);
    _subscriptions.Add(_gameManager->AREA_PURCHASED, this, &CleanerHiddenState::OnAreaPurchased);
}

void CleanerHiddenState::OnProgressChanged(int progress) {
    CheckIsPurchasable(progress);
}

void CleanerHiddenState::OnAreaPurchased(AreaController* area) {
    if (area->Config().Number != _cleaner->Model()->Area) return;
    CheckIsPurchasable(_gameManager->Model->LoadProgress());
}

void CleanerHiddenState::CheckIsPurchasable(int progress) {
    if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(_cleaner->Area().get()), progress,
                                                 _cleaner->Model()->TargetPurchaseValue))
        _cleaner->SwitchToState(std::make_shared<CleanerReadyToPurchaseState>());
}

void CleanerReadyToPurchaseState::Initialize() {
    const std::shared_ptr<ItemController>& buy = _cleaner->ItemBuyUpdate();
    buy->Model()->Duration = 1.0f;
    EntityHudView& hud = _cleaner->View().HudView();
    hud.GetGameObject().SetActive(true);
    hud.ReadyToPuchase();
    _cleaner->UnitView().Hide();
    _subscriptions.Add(buy->PLAYER_ON_ITEM, this, &CleanerReadyToPurchaseState::PlayerOnItem);
    _gameManager->AddItem(buy);
    _subscriptions.OnRelease([manager = _gameManager, buy] { manager->RemoveItem(buy); });
}

void CleanerReadyToPurchaseState::PlayerOnItem(ItemController*) {
    if (!StaffPayment::PurchaseStep(_cleaner->Seat())) return;
    // Switching ends this state; keep what is needed after it.
    const std::shared_ptr<GameManager> manager = _gameManager;
    _cleaner->SwitchToState(std::make_shared<CleanerIdleState>());
    StaffPayment::Finish(*manager);
}

void CleanerUpdateState::Initialize() {
    const std::shared_ptr<ItemController>& zone = _cleaner->ItemBuyUpdate();
    zone->Model()->Duration = 1.0f;
    EntityHudView& hud = _cleaner->View().HudView();
    hud.ReadyToUpdate();
    StaffPayment::CheckIsUpdatable(_cleaner->Seat(), _gameManager->Model->LoadProgress());
    _subscriptions.Add(zone->PLAYER_ON_ITEM, this, &CleanerUpdateState::PlayerOnItem);
    _subscriptions.Add(_gameManager->PROGRESS_CHANGED, this, &CleanerUpdateState::OnProgressChanged);
}

void CleanerUpdateState::PlayerOnItem(ItemController*) {
    StaffPayment::UpgradeStep(_cleaner->Seat());
}

void CleanerUpdateState::OnProgressChanged(int progress) {
    StaffPayment::CheckIsUpdatable(_cleaner->Seat(), progress);
}

void CleanerIdleState::Initialize() {
    CleanerUpdateState::Initialize();
    CleanerUnitView& unit = _cleaner->UnitView();
    unit.SetEuler({0.0f, 180.0f, 0.0f});
    unit.Unhide();
    unit.SetAgentEnabled(false);
    unit.Idle(unit.Sex(), 0);
    _subscriptions.Add(_gameManager->ITEM_ADDED, this, &CleanerIdleState::OnItemAdded);
    FindUsedItem();
}

void CleanerIdleState::OnItemAdded(ItemController*) {
    FindUsedItem();
}

void CleanerWalkState::Initialize() {
    CleanerUpdateState::Initialize();
    CleanerUnitView& unit = _cleaner->UnitView();
    unit.Unhide();
    unit.Walk(0);
    unit.SetAgentEnabled(true);
    unit.SetAgentSpeed(_cleaner->Model()->Speed);
    unit.SetAgentDestination(_endPosition);
    _subscriptions.Add(_timer->TICK(), this, &CleanerWalkState::OnTick);
}

void CleanerWalkState::OnTick() {
    if (glm::distance(_cleaner->UnitView().Position(), _endPosition) > kReachDistance) return;
    const auto self = shared_from_this();
    OnReachDistance();
}

CleanerWalkToItemState::CleanerWalkToItemState(std::shared_ptr<ItemController> item)
    : CleanerWalkState(item->Transform().Position()), _item(std::move(item)) {}

void CleanerWalkToItemState::OnReachDistance() {
    _cleaner->SwitchToState(std::make_shared<CleanerCleaningState>(_item));
}

void CleanerWalkHomeState::Initialize() {
    CleanerWalkState::Initialize();
    _subscriptions.Add(_gameManager->ITEM_ADDED, this, &CleanerWalkHomeState::OnItemAdded);
    FindUsedItem();
}

void CleanerWalkHomeState::OnItemAdded(ItemController*) {
    FindUsedItem();
}

void CleanerWalkHomeState::OnReachDistance() {
    _cleaner->SwitchToState(std::make_shared<CleanerIdleState>());
}

void CleanerCleaningState::Initialize() {
    CleanerUpdateState::Initialize();
    CleanerUnitView& unit = _cleaner->UnitView();
    unit.SetAgentEnabled(false);
    unit.Clean();
    _subscriptions.Add(_timer->TICK(), this, &CleanerCleaningState::OnTick);
}

void CleanerCleaningState::OnTick() {
    ItemModel& work = *_item->Model();
    work.Duration -= _timer->DeltaTime();
    work.SetChanged();
    if (work.Duration > 0.0f) return;
    const auto self = shared_from_this();
    _item->FireItemFinished();
    _cleaner->SwitchToState(std::make_shared<CleanerWalkHomeState>(_cleaner->InitialPosition()));
}

}  // namespace level
