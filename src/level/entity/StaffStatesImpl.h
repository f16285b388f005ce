/*
 * Takes a member of staff from its saved state through purchase to standing and walking.
 * StaffInitializeState picks the starting point, the hidden state gives way to the
 * ready-to-purchase state once area and progress allow, and a completed payment leads to the idle
 * state. Idling and walking both run StaffUpdateState's Initialize first, which is what lets the
 * player pay for upgrades during either. The states react through handlers kept in _subscriptions
 * and reach the model, figure and zone through the injected _staff, so injection must come before
 * Initialize.
 */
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
namespace staff {

// A bought member stands at home, and tells whoever listens that it is bought.
template <class TKind>
void EnterPurchased(typename TKind::Controller& member) {
    // The switch comes before the event, so listeners find the member already in its idle state.
    member.SwitchToState(std::make_shared<typename TKind::Idle>());
    // The check is made at compile time, so a controller without FireStaffPurchased still compiles
    // and simply raises nothing.
    if constexpr (requires { member.FireStaffPurchased(); }) member.FireStaffPurchased();
}

// The goods in the member's hands, for its figure's pose.
template <class TController>
int Carried(const TController& member) {
    if constexpr (requires { member.Inventories; }) {
        return member.Inventories;
    } else {
        // A kind without Inventories is posed with empty hands.
        return 0;
    }
}

}  // namespace staff

template <class TController>
void StaffState<TController>::DeclareInjectedFields(core::InjectedFields& fields) {
    // These fields are filled by injection; one left out of this list would keep its null default
    // and fail when a state first uses it.
    fields.Protected(&StaffState::_staff);
    fields.Protected(&StaffState::_timer);
    fields.Protected(&StaffState::_gameManager);
    fields.Protected(&StaffState::_context);
    core::State::DeclareInjectedFields(fields);
}

template <class TKind>
void StaffInitializeState<TKind>::Initialize() {
    typename TKind::Controller& member = *this->_staff;
    const auto& model = *member.Model();
    const std::shared_ptr<AreaController>& area = member.PurchaseArea();
    // The saved purchase counts only together with a bought area. A member saved as bought whose
    // area is not bought falls through to the checks below.
    if (model.IsPurchased() && AreaController::IsBought(area.get())) {
        staff::EnterPurchased<TKind>(member);
    } else if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(area.get()),
                                                        this->_gameManager->Model->LoadProgress(),
                                                        model.TargetPurchaseValue)) {
        member.SwitchToState(std::make_shared<typename TKind::ReadyToPurchase>());
    } else {
        member.SwitchToState(std::make_shared<typename TKind::Hidden>());
    }
}

template <class TKind>
void StaffHiddenState<TKind>::Initialize() {
    this->_staff->UnitView().Hide();
    this->_staff->View().HudView().GetGameObject().SetActive(false);
    // Either event can be the one that completes the conditions, so both are watched and both lead
    // to CheckIsPurchasable.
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
    // Purchases of other areas cannot change this member's availability.
    if (area->Config().Number != this->_staff->Model()->Area) return;
    // This event carries no progress value, unlike PROGRESS_CHANGED, so the saved one is loaded.
    CheckIsPurchasable(this->_gameManager->Model->LoadProgress());
}

template <class TKind>
void StaffHiddenState<TKind>::CheckIsPurchasable(int progress) {
    typename TKind::Controller& member = *this->_staff;
    if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(member.PurchaseArea().get()),
                                                 progress, member.Model()->TargetPurchaseValue))
        member.SwitchToState(std::make_shared<typename TKind::ReadyToPurchase>());
}

template <class TKind>
void StaffReadyToPurchaseState<TKind>::Initialize() {
    const std::shared_ptr<ItemController>& buy = this->_staff->ItemBuyUpdate();
    // The same zone serves purchase and upgrades, so this state and StaffUpdateState each set the
    // duration on entry.
    buy->Model()->Duration = 1.0f;
    EntityHudView& hud = this->_staff->View().HudView();
    hud.GetGameObject().SetActive(true);
    hud.ReadyToPuchase();
    this->_staff->UnitView().Hide();
    this->_subscriptions.Add(buy->PLAYER_ON_ITEM, this, &StaffReadyToPurchaseState::PlayerOnItem);
    // The handler is attached before the zone is registered, so it is in place when the manager
    // starts to know the zone.
    this->_gameManager->AddItem(buy);
    // Pairs with AddItem, so the zone's registration ends with this state's subscriptions. The
    // lambda holds its own shared pointers and does not depend on the state's fields when it runs.
    this->_subscriptions.OnRelease([manager = this->_gameManager, buy] { manager->RemoveItem(buy); });
}

template <class TKind>
void StaffReadyToPurchaseState<TKind>::PlayerOnItem(ItemController*) {
    // An unfinished payment leaves the state in place, ready for the next PLAYER_ON_ITEM. With at
    // most 10 cash a step, a price of 25 needs at least three calls, and the first two return
    // here.
    if (!StaffPayment::PurchaseStep(this->_staff->Seat())) return;
    // Switching ends this state; keep what is needed after it.
    const std::shared_ptr<GameManager> manager = this->_gameManager;
    staff::EnterPurchased<TKind>(*this->_staff);
    // Comes last, so the member is already idle and its purchase announced when the player is
    // paused.
    StaffPayment::Finish(*manager);
}

template <class TKind>
void StaffUpdateState<TKind>::Initialize() {
    const std::shared_ptr<ItemController>& zone = this->_staff->ItemBuyUpdate();
    zone->Model()->Duration = 1.0f;
    this->_staff->View().HudView().ReadyToUpdate();
    // PROGRESS_CHANGED reports later changes only, so the label and zone are set once from the
    // saved progress on entry.
    StaffPayment::CheckIsUpdatable(this->_staff->Seat(), this->_gameManager->Model->LoadProgress());
    this->_subscriptions.Add(zone->PLAYER_ON_ITEM, this, &StaffUpdateState::PlayerOnItem);
    this->_subscriptions.Add(this->_gameManager->PROGRESS_CHANGED, this,
                             &StaffUpdateState::OnProgressChanged);
}

template <class TKind>
void StaffUpdateState<TKind>::PlayerOnItem(ItemController*) {
    // The result is not needed: an upgrade keeps the member in its current state, and UpgradeStep
    // does the follow-up work itself.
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
    // The hidden and ready-to-purchase states hide the figure, so it has to be shown again here.
    unit.Unhide();
    // The agent is off while the member stands; StaffWalkState turns it on again before giving it
    // a destination.
    unit.SetAgentEnabled(false);
    unit.Idle(unit.Sex(), staff::Carried(*this->_staff));
}

template <class TKind>
void StaffWalkState<TKind>::Initialize() {
    StaffUpdateState<TKind>::Initialize();
    auto& unit = this->_staff->UnitView();
    unit.Unhide();
    unit.Walk(staff::Carried(*this->_staff));
    unit.SetAgentEnabled(true);
    // The speed is read once per walk, so an upgrade paid on the way does not reach the agent
    // through this line until the next walk.
    unit.SetAgentSpeed(this->_staff->Model()->Speed);
    unit.SetAgentDestination(_endPosition);
    this->_subscriptions.Add(this->_timer->TICK(), this, &StaffWalkState::OnTick);
}

template <class TKind>
void StaffWalkState<TKind>::OnTick() {
    // At 0.06 metres from the end the walk goes on; at 0.04 it counts as reached. The test runs on
    // every tick, so OnReachDistance is called again unless it leaves this state.
    if (glm::distance(this->_staff->UnitView().Position(), _endPosition) > kReachDistance) return;
    // OnReachDistance may switch states and drop the last other reference to this one; self keeps
    // it alive until the call returns.
    const auto self = this->shared_from_this();
    OnReachDistance();
}

}  // namespace level

// The family's explicit instantiation for one kind (a StaffKind), in the kind's states file.
#define LEVEL_STAFF_STATES(TKind)                           \
    template class level::StaffState<TKind::Controller>;    \
    template class level::StaffInitializeState<TKind>;      \
    template class level::StaffHiddenState<TKind>;          \
    template class level::StaffReadyToPurchaseState<TKind>; \
    template class level::StaffUpdateState<TKind>;          \
    template class level::StaffIdleState<TKind>;            \
    template class level::StaffWalkState<TKind>
