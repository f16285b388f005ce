/*
 * Drives the elevator from hidden, through locked and purchasable, to bought, with a separate
 * state for a next hotel that is not in the build. The initialize state picks the entry point from
 * the model, the area and the saved level; after that, area purchases, level changes and the
 * player standing in a zone move it on. Each state sets the display it needs and puts zones and
 * subscriptions into its _subscriptions, which undo them on leaving. A switch ends the running
 * state, so it comes last or is followed only by work on local copies.
 */
#include "level/elevator/ElevatorStates.h"

#include <algorithm>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "config/GameModel.h"
#include "core/Log.h"
#include "core/Timer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/area/AreaController.h"
#include "level/area/AreaModel.h"
#include "level/elevator/ElevatorController.h"
#include "level/elevator/ElevatorView.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemController.h"
#include "level/world/GameManager.h"

namespace level {
namespace {

// Hides the label, the meshes and both wall sets, for the states in which the player must see no
// elevator.
void HideDisplay(ElevatorView& view) {
    view.HudView().GetGameObject().SetActive(false);
    view.SetMeshesVisible(false);
    view.HideWallsHiddenState();
    view.HideWallsPurchasedState();
}

}  // namespace

// _elevator resolves to the controller that installed itself in its own child context, so each
// elevator's states get their own elevator.
void ElevatorState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&ElevatorState::_elevator);
    fields.Protected(&ElevatorState::_timer);
    fields.Protected(&ElevatorState::_gameManager);
    core::State::DeclareInjectedFields(fields);
}

// The release callback holds its own references to manager and zone, so it does not depend on the
// state's fields.
void ElevatorState::RegisterZone(const std::shared_ptr<ItemController>& zone) {
    _gameManager->AddItem(zone);
    _subscriptions.OnRelease([manager = _gameManager, zone] { manager->RemoveItem(zone); });
}

void ElevatorState::OfferHotelsPanel() {
    const std::shared_ptr<ItemController> zone = _elevator->ShowHudItem();
    RegisterZone(zone);
    // A visit takes the zone out of the registry (its work never runs down); it comes back once
    // the player is outside it, so standing on past a closed panel does not open it again.
    _subscriptions.AddCallback(_timer->TICK(), [manager = _gameManager, zone] {
        // A zone still in the registry has not been visited, so there is nothing to put back.
        const auto& items = manager->Items();
        if (std::find(items.begin(), items.end(), zone) != items.end()) return;
        const std::optional<glm::vec3> player = manager->FindPlayerPosition();
        // With a radius of 2, a player 1.5 away keeps the zone out, and at 2 or more it returns.
        // It also returns when there is no player.
        if (player && glm::distance(*player, zone->Transform().Position()) < zone->Radius()) return;
        manager->AddItem(zone);
    });
}

// Outside walls are optional; an elevator without them ignores the level.
void ElevatorState::ShowOutsideWalls(int lvl) {
    if (ConstructionItemView* walls = _elevator->View().OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
}

// With a target of 10, a hotel at level 9 gives the locked state, and level 10 or above the
// purchasable one.
std::shared_ptr<ElevatorState> ElevatorState::StateForAreaBought() const {
    if (!ElevatorController::IsPurchasable(_gameManager->Model->LoadLvl(),
                                           _elevator->Model()->TargetPurchaseValue))
        return std::make_shared<ElevatorWaitForLevelState>();
    return std::make_shared<ElevatorReadyToPurchaseState>();
}

// The order of the tests matters: a missing next scene outranks the saved purchase, and a saved
// purchase outranks the area and the level.
void ElevatorInitializeState::Initialize() {
    const ElevatorModel& model = *_elevator->Model();
    _area = _gameManager->FindArea(model.Area);
    // Build indices start at 0, so with 3 scenes the last valid index is 2 and a NextHotel of 3
    // leads here.
    if (model.NextHotel >= _elevator->SceneCount()) {
        core::Log::Warning("Warning. Hotel Scene Index " + std::to_string(model.NextHotel) +
                           " not found in Build Settings");
        _elevator->SwitchToState(std::make_shared<ElevatorNoHotelSceneState>());
    } else if (model.IsPurchased()) {
        _elevator->SwitchToState(std::make_shared<ElevatorPurchasedState>());
    } else if (_area != nullptr && _area->Model() != nullptr && _area->Model()->IsPurchased()) {
        _elevator->SwitchToState(StateForAreaBought());
    } else {
        _elevator->SwitchToState(std::make_shared<ElevatorHiddenState>());
    }
}

// There is no test for an area already bought, because the initialize state has just ruled that
// out.
void ElevatorHiddenState::Initialize() {
    _area = _gameManager->FindArea(_elevator->Model()->Area);
    HideDisplay(_elevator->View());
    _subscriptions.Add(_gameManager->AREA_PURCHASED, this, &ElevatorHiddenState::OnAreaPurchased);
}

// The event fires for other areas too, so areas are matched by number.
void ElevatorHiddenState::OnAreaPurchased(AreaController* area) {
    core::Log::Info("ElevatorHiddenState. OnAreaPurchased.");
    // Content without the elevator's area was reported when the state began; nothing opens it.
    if (_area == nullptr || area->Config().Number != _area->Config().Number) return;
    core::Log::Info("ElevatorHiddenState. OnAreaPurchased. Area.");
    _elevator->SwitchToState(StateForAreaBought());
}

void ElevatorNoHotelSceneState::Initialize() {
    HideDisplay(_elevator->View());
    _area = _gameManager->FindArea(_elevator->Model()->Area);
    // The initialize state chooses this state before it looks at the area, so an area bought
    // earlier has to be caught here.
    if (_area != nullptr && _area->Model() != nullptr && _area->Model()->IsPurchased()) {
        ShowSign();
    } else {
        _subscriptions.Add(_gameManager->AREA_PURCHASED, this, &ElevatorNoHotelSceneState::OnAreaPurchased);
    }
}

void ElevatorNoHotelSceneState::OnAreaPurchased(AreaController* area) {
    // The subscription stays active after the sign appears. Without _shown, a repeated event would
    // register the zone and the level callback a second time.
    if (_shown || _area == nullptr || area->Config().Number != _area->Config().Number) return;
    ShowSign();
}

void ElevatorNoHotelSceneState::ShowSign() {
    _shown = true;
    ElevatorView& view = _elevator->View();
    EntityHudView& label = view.HudView();
    label.GetGameObject().SetActive(true);
    label.ReadyToPuchase();
    // A sign, not a price: no icon.
    if (label._purchaseIcon != nullptr) label._purchaseIcon->SetActive(false);
    view.SetMeshesVisible(true);
    view.HideWallsHiddenState();
    view.HideWallsPurchasedState();
    view.CloseDoor();
    const int lvl = _gameManager->Model->LoadLvl();
    ShowOutsideWalls(lvl);
    ShowLabelText(lvl);
    OfferHotelsPanel();
    // The sign stays while the hotel still gains levels, so both the walls and the text follow
    // each change.
    _subscriptions.AddCallback(_gameManager->LEVEL_CHANGED, [this](int changed) {
        ShowOutsideWalls(changed);
        ShowLabelText(changed);
    });
}

// The text depends on the hotel's last level, not on a price: below it more hotels are promised,
// from it on all are reported open.
void ElevatorNoHotelSceneState::ShowLabelText(int lvl) {
    EntityHudView& label = _elevator->View().HudView();
    const bool finished = ElevatorController::IsPurchasable(lvl, _elevator->Model()->TargetPurchaseValue);
    label.ShowSign(finished ? kAllHotelsOpen : kMoreHotelsSoon);
}

// The lock is kept in the model, and SetChanged announces it to whatever watches the model, such
// as the label bound to it by the controller.
void ElevatorWaitForLevelState::Initialize() {
    ElevatorModel& model = *_elevator->Model();
    model.SetLocked(true);
    model.SetChanged();
    ElevatorView& view = _elevator->View();
    EntityHudView& label = view.HudView();
    label.GetGameObject().SetActive(true);
    label.Locked();
    view.SetMeshesVisible(true);
    view.CloseDoor();
    ShowOutsideWalls(_gameManager->Model->LoadLvl());
    RegisterZone(_elevator->BuyUpdateItem());
    _subscriptions.Add(_elevator->BuyUpdateItem()->PLAYER_ON_ITEM, this,
                       &ElevatorWaitForLevelState::PlayerOnItem);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &ElevatorWaitForLevelState::OnLvlChanged);
}

// Nothing is paid here. The visit raises a notice at the zone with the level that is needed.
void ElevatorWaitForLevelState::PlayerOnItem(ItemController* zone) {
    _gameManager->FireNotificationNeedLvl(zone->Transform().Position(),
                                          _elevator->Model()->TargetPurchaseValue);
    PlacePayment::PausePlayer(*_gameManager);
    // The player's work state took the zone out; put it back so the notice comes again next time.
    _gameManager->AddItem(_elevator->BuyUpdateItem());
}

// The walls are updated first because the switch ends this state.
void ElevatorWaitForLevelState::OnLvlChanged(int lvl) {
    ShowOutsideWalls(lvl);
    if (ElevatorController::IsPurchasable(lvl, _elevator->Model()->TargetPurchaseValue))
        _elevator->SwitchToState(std::make_shared<ElevatorReadyToPurchaseState>());
}

void ElevatorReadyToPurchaseState::Initialize() {
    // Sets the zone's remaining work afresh, whatever an earlier state left in it.
    _elevator->BuyUpdateItem()->Model()->Duration = 1.0f;
    ElevatorModel& model = *_elevator->Model();
    // Clears the lock that the waiting state may have set on this same model.
    model.SetLocked(false);
    model.SetChanged();
    ElevatorView& view = _elevator->View();
    EntityHudView& label = view.HudView();
    label.GetGameObject().SetActive(true);
    label.ReadyToPuchase();
    view.SetMeshesVisible(true);
    view.HideWallsHiddenState();
    view.HideWallsPurchasedState();
    view.CloseDoor();
    ShowOutsideWalls(_gameManager->Model->LoadLvl());
    _subscriptions.Add(_elevator->BuyUpdateItem()->PLAYER_ON_ITEM, this,
                       &ElevatorReadyToPurchaseState::PlayerOnItem);
    RegisterZone(_elevator->BuyUpdateItem());
    _subscriptions.AddCallback(_gameManager->LEVEL_CHANGED, [this](int lvl) { ShowOutsideWalls(lvl); });
}

// Each call makes one payment step. Until a step reports Completed the state stays, and the next
// call carries on from what is still owed.
void ElevatorReadyToPurchaseState::PlayerOnItem(ItemController*) {
    const glm::vec3 label = _elevator->View().HudView().GetTransform().Position();
    if (PlacePayment::PurchaseStep(*_gameManager, *_elevator->Model(), *_elevator->BuyUpdateItem(), label) !=
        PaymentStep::Completed) {
        return;
    }
    // Switching ends this state; keep what is needed after it.
    ElevatorController* elevator = _elevator;
    const std::shared_ptr<GameManager> manager = _gameManager;
    // The purchase is announced while this state is still current. The player is paused and the
    // interstitial requested only once the bought state is in place.
    manager->FireElevatorPurchased();
    elevator->SwitchToState(std::make_shared<ElevatorPurchasedState>());
    PlacePayment::PausePlayer(*manager);
    manager->FireTryShowInterstitial();
}

// Entered either straight from a saved purchase or after payment, so it cannot rely on an earlier
// state having shown the meshes or hidden the label.
void ElevatorPurchasedState::Initialize() {
    ElevatorView& view = _elevator->View();
    view.HudView().GetGameObject().SetActive(false);
    view.SetMeshesVisible(true);
    ShowOutsideWalls(_gameManager->Model->LoadLvl());
    OfferHotelsPanel();
    _subscriptions.AddCallback(_gameManager->LEVEL_CHANGED, [this](int lvl) { ShowOutsideWalls(lvl); });
    _subscriptions.Add(_timer->ONE_SECOND_TICK(), this, &ElevatorPurchasedState::OnOneSecondTick);
}

// The distance is checked once a second, so the doors may react up to about a second late. Without
// a player they stay as they are.
void ElevatorPurchasedState::OnOneSecondTick() {
    const std::optional<glm::vec3> player = _gameManager->FindPlayerPosition();
    if (!player) return;
    ElevatorView& view = _elevator->View();
    // The limit itself counts as far: at 4.9 metres the doors open, at exactly 5 they close.
    if (glm::distance(*player, view.GetTransform().Position()) < kDoorOpenDistance) {
        view.OpenDoor();
    } else {
        view.CloseDoor();
    }
}

}  // namespace level
