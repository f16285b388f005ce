/*
 * Drives the utility room through its states: the first one reads the saved progress and the
 * room's area and switches straight to hidden or purchased. The hidden state listens for progress,
 * purchases and level changes and moves on to purchased once both conditions hold; no state here
 * leads back. Handlers are registered in the set of the base class, which Dispose releases.
 */
#include "level/utility/UtilityStates.h"

#include "config/AreaConfig.h"
#include "config/GameModel.h"
#include "level/area/AreaController.h"
#include "level/entity/ConstructionItemView.h"
#include "level/utility/UtilityController.h"
#include "level/utility/UtilityView.h"
#include "level/world/GameManager.h"

namespace level {

void UtilityState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&UtilityState::_utility);
    fields.Protected(&UtilityState::_gameManager);
    core::State::DeclareInjectedFields(fields);
}

// The area may be null, since FindArea returns null for an unknown number; the pointer goes to
// IsBought as it is.
bool UtilityState::IsOpen(const AreaController* area, int progress) const {
    return EntityUpdatableController::IsPurchasable(AreaController::IsBought(area), progress,
                                                    _utility->Model()->TargetPurchaseValue);
}

void UtilityInitializeState::Initialize() {
    const auto area = _gameManager->FindArea(_utility->Model()->Area);
    if (IsOpen(area.get(), _gameManager->Model->LoadProgress())) {
        _utility->SwitchToState(std::make_shared<UtilityPurchasedState>());
    } else {
        _utility->SwitchToState(std::make_shared<UtilityHiddenState>());
    }
}

void UtilityHiddenState::Initialize() {
    UtilityView& view = _utility->View();
    view.SetMeshesVisible(false);
    // Events tell only of later changes, so the saved level is applied once by hand before
    // subscribing.
    view.UpdateWallsHiddenState(_gameManager->Model->LoadLvl());
    _subscriptions.Add(_gameManager->PROGRESS_CHANGED, this, &UtilityHiddenState::OnProgressChanged);
    _subscriptions.Add(_gameManager->AREA_PURCHASED, this, &UtilityHiddenState::OnAreaPurchased);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &UtilityHiddenState::OnLevelChanged);
}

void UtilityHiddenState::OnProgressChanged(int progress) {
    Check(_gameManager->FindArea(_utility->Model()->Area).get(), progress);
}

// The event comes for every area, so others are dropped by number. Progress is read from the model
// because this event does not carry it.
void UtilityHiddenState::OnAreaPurchased(AreaController* area) {
    if (area != nullptr && area->Config().Number == _utility->Model()->Area)
        Check(area, _gameManager->Model->LoadProgress());
}

void UtilityHiddenState::OnLevelChanged(int lvl) {
    _utility->View().UpdateWallsHiddenState(lvl);
}

void UtilityHiddenState::Check(const AreaController* area, int progress) {
    if (IsOpen(area, progress)) _utility->SwitchToState(std::make_shared<UtilityPurchasedState>());
}

void UtilityPurchasedState::Initialize() {
    UtilityView& view = _utility->View();
    view.SetMeshesVisible(true);
    view.HideWallsHiddenState();
    OnLevelChanged(_gameManager->Model->LoadLvl());
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &UtilityPurchasedState::OnLevelChanged);
}

// Called directly from Initialize for the current level and by the event afterwards. A room
// without outer walls is left as it is.
void UtilityPurchasedState::OnLevelChanged(int lvl) {
    if (ConstructionItemView* walls = _utility->View().OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
}

}  // namespace level
