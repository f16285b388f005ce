#pragma once

// The member definitions of the staff state family; included by a kind's states file only, which
// instantiates them for its kind.

#include <glm/geometric.hpp>

#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Timer.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaController.h"
#include "level/entity/EntityController.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/StaffPayment.h"
#include "level/entity/StaffStates.h"
#include "level/item/ItemController.h"
#include "level/world/GameManager.h"

namespace level {

template <class TController>
void StaffState<TController>::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&StaffState::_staff);
    fields.Protected(&StaffState::_timer);
    fields.Protected(&StaffState::_gameManager);
    fields.Protected(&StaffState::_context);
    core::State::DeclareInjectedFields(fields);
}

template <class TKind>
void StaffInitializeState<TKind>::Initialize() {
    typename TKind::Controller& staff = *this->_staff;
    const auto& model = *staff.Model();
    const std::shared_ptr<AreaController>& area = staff.PurchaseArea();
    if (model.IsPurchased() && AreaController::IsBought(area.get())) {
        TKind::EnterPurchased(staff);
    } else if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(area.get()),
                                                        this->_gameManager->Model->LoadProgress(),
                                                        model.TargetPurchaseValue)) {
        TKind::EnterReadyToPurchase(staff);
    } else {
        TKind::EnterHidden(staff);
    }
}

template <class TKind>
void StaffHiddenState<TKind>::Initialize() {
    this->_staff->UnitView().Hide();
    this->_staff->View().HudView().GetGameObject().SetActive(false);
    this->_subscriptions.Add(this->_gameManager->PROGRESS_CHANGED, this,
                             &StaffHiddenState::OnProgressChanged);
    this->_subscriptions.Add(this->_gameManager->AREA_PURCHASED, this, &StaffHiddenState::OnAreaPurchased);
}

template <class TKind>
void StaffHiddenState<TKind>::OnProgressChanged(int progress) {
    CheckIsPurchasable(progress);
}

template <class TKind>
void StaffHiddenState<TKind>::OnAreaPurchased(AreaController* area) {
    if (area->Config().Number != this->_staff->Model()->Area) return;
    CheckIsPurchasable(this->_gameManager->Model->LoadProgress());
}

template <class TKind>
void StaffHiddenState<TKind>::CheckIsPurchasable(int progress) {
    typename TKind::Controller& staff = *this->_staff;
    if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(staff.PurchaseArea().get()),
                                                 progress, staff.Model()->TargetPurchaseValue))
        TKind::EnterReadyToPurchase(staff);
}

template <class TKind>
void StaffReadyToPurchaseState<TKind>::Initialize() {
    const std::shared_ptr<ItemController>& buy = this->_staff->ItemBuyUpdate();
    buy->Model()->Duration = 1.0f;
    EntityHudView& hud = this->_staff->View().HudView();
    hud.GetGameObject().SetActive(true);
    hud.ReadyToPuchase();
    this->_staff->UnitView().Hide();
    this->_subscriptions.Add(buy->PLAYER_ON_ITEM, this, &StaffReadyToPurchaseState::PlayerOnItem);
    this->_gameManager->AddItem(buy);
    this->_subscriptions.OnRelease([manager = this->_gameManager, buy] { manager->RemoveItem(buy); });
}

template <class TKind>
void StaffReadyToPurchaseState<TKind>::PlayerOnItem(ItemController*) {
    if (!StaffPayment::PurchaseStep(this->_staff->Seat())) return;
    // Switching ends this state; keep what is needed after it.
    const std::shared_ptr<GameManager> manager = this->_gameManager;
    TKind::EnterPurchased(*this->_staff);
    StaffPayment::Finish(*manager);
}

template <class TKind>
void StaffUpdateState<TKind>::Initialize() {
    const std::shared_ptr<ItemController>& zone = this->_staff->ItemBuyUpdate();
    zone->Model()->Duration = 1.0f;
    this->_staff->View().HudView().ReadyToUpdate();
    StaffPayment::CheckIsUpdatable(this->_staff->Seat(), this->_gameManager->Model->LoadProgress());
    this->_subscriptions.Add(zone->PLAYER_ON_ITEM, this, &StaffUpdateState::PlayerOnItem);
    this->_subscriptions.Add(this->_gameManager->PROGRESS_CHANGED, this,
                             &StaffUpdateState::OnProgressChanged);
}

template <class TKind>
void StaffUpdateState<TKind>::PlayerOnItem(ItemController*) {
    StaffPayment::UpgradeStep(this->_staff->Seat());
}

template <class TKind>
void StaffUpdateState<TKind>::OnProgressChanged(int progress) {
    StaffPayment::CheckIsUpdatable(this->_staff->Seat(), progress);
}

template <class TKind>
void StaffIdleState<TKind>::Initialize() {
    StaffUpdateState<TKind>::Initialize();
    auto& unit = this->_staff->UnitView();
    unit.SetEuler({0.0f, 180.0f, 0.0f});
    unit.Unhide();
    unit.SetAgentEnabled(false);
    unit.Idle(unit.Sex(), TKind::Carried(*this->_staff));
}

template <class TKind>
void StaffWalkState<TKind>::Initialize() {
    StaffUpdateState<TKind>::Initialize();
    auto& unit = this->_staff->UnitView();
    unit.Unhide();
    unit.Walk(TKind::Carried(*this->_staff));
    unit.SetAgentEnabled(true);
    unit.SetAgentSpeed(this->_staff->Model()->Speed);
    unit.SetAgentDestination(_endPosition);
    this->_subscriptions.Add(this->_timer->TICK(), this, &StaffWalkState::OnTick);
}

template <class TKind>
void StaffWalkState<TKind>::OnTick() {
    if (glm::distance(this->_staff->UnitView().Position(), _endPosition) > kReachDistance) return;
    const auto self = this->shared_from_this();
    OnReachDistance();
}

}  // namespace level
