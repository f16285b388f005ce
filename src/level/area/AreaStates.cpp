/*
 * Takes an area from its saved condition to a bought floor. AreaInitializeState only picks the
 * state to start in; waiting leads to ready when the level suffices, and ready leads to purchased
 * when the payment completes. The states share the area, whose model, view and buy zone they work
 * on, and hear of other areas through the GameManager's events. What a state subscribes in
 * Initialize it takes back in Dispose, so a new subscription needs its matching removal.
 */
#include "level/area/AreaStates.h"

#include <stdexcept>
#include <string>

#include "config/GameModel.h"
#include "core/Timer.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaController.h"
#include "level/area/AreaView.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemController.h"
#include "level/world/GameManager.h"

namespace level {

// Declared once for the derived states, which use _area and _gameManager as soon as Initialize
// runs, so injection must come first.
void AreaState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&AreaState::_area);
    fields.Protected(&AreaState::_timer);
    fields.Protected(&AreaState::_gameManager);
    core::State::DeclareInjectedFields(fields);
}

void AreaInitializeState::Initialize() {
    const AreaModel& model = *_area->Model();
    // The purchase flag is tested before the level, so a bought area stays bought whatever level
    // is saved. Otherwise a target of 5 waits at level 4 and is ready at level 5.
    if (model.IsPurchased()) {
        _area->SwitchToState(std::make_shared<AreaPurchasedState>());
    } else if (!AreaController::IsPurchasable(_gameManager->Model->LoadLvl(), model.TargetPurchaseValue)) {
        _area->SwitchToState(std::make_shared<AreaWaitForLevelState>());
    } else {
        _area->SwitchToState(std::make_shared<AreaReadyToPurchaseState>());
    }
}

void AreaWaitForLevelState::Initialize() {
    const int previous = _area->Config().Number - 1;
    // Area 3 watches area 2; for areas 1 and 2 previous is 0 or 1 and _prevArea stays null.
    if (previous >= 2) _prevArea = _gameManager->FindArea(previous);
    AreaModel& model = *_area->Model();
    model.SetLocked(true);
    model.SetChanged();
    EntityHudView& label = _area->View().HudView();
    label.GetGameObject().SetActive(true);
    label.Locked();
    _area->View().HideFloors();
    _area->View().HideHidingWalls();
    _area->View().HidePermanentWalls();
    _gameManager->AddItem(_area->ItemBuyUpdate());
    _area->ItemBuyUpdate()->PLAYER_ON_ITEM.Add(this, &AreaWaitForLevelState::PlayerOnItem);
    _gameManager->LEVEL_CHANGED.Add(this, &AreaWaitForLevelState::OnLvlChanged);
    _gameManager->AREA_PURCHASED.Add(this, &AreaWaitForLevelState::OnAreaPurchased);
    // Last, so that a level already reached leaves through a complete exit.
    OnLvlChanged(_gameManager->Model->LoadLvl());
}

void AreaWaitForLevelState::Dispose() {
    _gameManager->RemoveItem(_area->ItemBuyUpdate());
    _area->ItemBuyUpdate()->PLAYER_ON_ITEM.Remove(this, &AreaWaitForLevelState::PlayerOnItem);
    _gameManager->LEVEL_CHANGED.Remove(this, &AreaWaitForLevelState::OnLvlChanged);
    _gameManager->AREA_PURCHASED.Remove(this, &AreaWaitForLevelState::OnAreaPurchased);
}

void AreaWaitForLevelState::OnLvlChanged(int lvl) {
    if (AreaController::IsPurchasable(lvl, _area->Model()->TargetPurchaseValue)) {
        _area->SwitchToState(std::make_shared<AreaReadyToPurchaseState>());
    }
}

void AreaWaitForLevelState::OnAreaPurchased(AreaController* area) {
    // The event carries no level, so the saved one is read again; purchases of areas other than
    // the previous one are ignored.
    if (_prevArea != nullptr && area == _prevArea.get()) OnLvlChanged(_gameManager->Model->LoadLvl());
}

void AreaWaitForLevelState::PlayerOnItem(ItemController* zone) {
    _gameManager->FireNotificationNeedLvl(zone->Transform().Position(), _area->Model()->TargetPurchaseValue);
    PlacePayment::PausePlayer(*_gameManager);
    // The player's work state took the zone out; put it back so the notice comes again next time.
    _gameManager->AddItem(_area->ItemBuyUpdate());
}

// Can be entered straight from AreaInitializeState, so it hides floors and walls itself instead of
// relying on the waiting state.
void AreaReadyToPurchaseState::Initialize() {
    _area->ItemBuyUpdate()->Model()->Duration = 1.0f;
    AreaModel& model = *_area->Model();
    model.SetLocked(false);
    model.SetChanged();
    EntityHudView& label = _area->View().HudView();
    label.GetGameObject().SetActive(true);
    label.ReadyToPuchase();
    _area->View().HideFloors();
    _area->View().HideHidingWalls();
    _area->View().HidePermanentWalls();
    _area->ItemBuyUpdate()->PLAYER_ON_ITEM.Add(this, &AreaReadyToPurchaseState::PlayerOnItem);
    _gameManager->AddItem(_area->ItemBuyUpdate());
}

void AreaReadyToPurchaseState::Dispose() {
    _area->ItemBuyUpdate()->PLAYER_ON_ITEM.Remove(this, &AreaReadyToPurchaseState::PlayerOnItem);
    _gameManager->RemoveItem(_area->ItemBuyUpdate());
}

void AreaReadyToPurchaseState::PlayerOnItem(ItemController*) {
    const glm::vec3 label = _area->View().HudView().GetTransform().Position();
    // With a result other than Completed the area stays in this state, and a later PLAYER_ON_ITEM
    // takes another step.
    if (PlacePayment::PurchaseStep(*_gameManager, *_area->Model(), *_area->ItemBuyUpdate(), label) !=
        PaymentStep::Completed) {
        return;
    }
    // Switching ends this state; keep what is needed after it.
    AreaController* area = _area;
    const std::shared_ptr<GameManager> manager = _gameManager;
    // Announced before the switch: bought neighbours drop their wall towards this area, and a
    // waiting area that follows it checks its level again. This area's own purchased state is not
    // listening yet.
    manager->FireAreaPurchased(area);
    area->SwitchToState(std::make_shared<AreaPurchasedState>());
    manager->FireTryShowInterstitial();
}

void AreaPurchasedState::Initialize() {
    _wallAreaMap.clear();
    for (HotelWallView* wall : _area->View().HidingWallsViews()) {
        // Each hiding wall has to name an area the hotel has, and no two walls may name the same
        // one; both checks throw before the events are subscribed.
        const std::shared_ptr<AreaController> neighbour = _gameManager->FindArea(wall->HideOnArea());
        const std::string where = "area " + std::to_string(_area->Config().Number) + ": the wall \"" +
                                  wall->GetGameObject().Path() + "\"";
        if (neighbour == nullptr) {
            throw std::invalid_argument(where + " hides on area " + std::to_string(wall->HideOnArea()) +
                                        ", which the hotel does not have");
        }
        if (!_wallAreaMap.emplace(neighbour.get(), wall).second) {
            throw std::invalid_argument(where + " is a second wall towards area " +
                                        std::to_string(wall->HideOnArea()));
        }
        // No event will tell this state of a neighbour bought before it began, so that wall goes
        // now; OnAreaPurchased handles the later ones.
        if (neighbour->Model() != nullptr && neighbour->Model()->IsPurchased()) {
            wall->GetGameObject().SetActive(false);
        }
    }
    _area->View().HudView().GetGameObject().SetActive(false);
    // Called by hand to show the pieces for the present level; the subscription below only brings
    // later changes.
    OnLvlChanged(_gameManager->Model->LoadLvl());
    _gameManager->LEVEL_CHANGED.Add(this, &AreaPurchasedState::OnLvlChanged);
    _gameManager->AREA_PURCHASED.Add(this, &AreaPurchasedState::OnAreaPurchased);
}

void AreaPurchasedState::Dispose() {
    _gameManager->LEVEL_CHANGED.Remove(this, &AreaPurchasedState::OnLvlChanged);
    _gameManager->AREA_PURCHASED.Remove(this, &AreaPurchasedState::OnAreaPurchased);
}

void AreaPurchasedState::OnLvlChanged(int lvl) {
    _area->View().UpdateFloors(lvl);
    _area->View().UpdateHidingWalls(lvl);
    _area->View().UpdatePermanentWalls(lvl);
}

void AreaPurchasedState::OnAreaPurchased(AreaController* area) {
    // An area without a wall towards it here is not in the map and changes nothing.
    auto it = _wallAreaMap.find(area);
    if (it != _wallAreaMap.end()) it->second->GetGameObject().SetActive(false);
}

}  // namespace level
