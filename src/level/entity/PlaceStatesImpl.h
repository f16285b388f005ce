/*
 * Takes a place from closed to for sale to bought, one state at a time. PlaceInitializeState picks
 * the entry state and hands over at once; PlaceHiddenState listens for progress, area and level
 * events until the place can be sold; PlaceReadyToPurchaseState opens the buy zone and turns each
 * player signal into one PurchaseStep(). They share the injected place and manager, which must be
 * set before Initialize() runs. A switch ends the running state, so its members are not touched
 * afterwards.
 */
#pragma once

// The member definitions of the place state family; included by a kind's states file only, which
// instantiates them for its kind.

#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Timer.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaController.h"
#include "level/entity/EntityController.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/entity/PlaceStates.h"
#include "level/item/ItemController.h"
#include "level/player/PlayerController.h"
#include "level/world/GameManager.h"

namespace level {

template <class TController>
void PlaceState<TController>::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&PlaceState::_place);
    fields.Protected(&PlaceState::_timer);
    fields.Protected(&PlaceState::_gameManager);
    core::State::DeclareInjectedFields(fields);
}

template <class TKind>
void PlaceInitializeState<TKind>::Initialize() {
    typename TKind::Controller& place = *this->_place;
    const auto& model = *place.Model();
    // A missing area has been logged by FindArea; the place then stays closed.
    const std::shared_ptr<AreaController> area = this->_gameManager->FindArea(model.Area);
    const config::GameModel& saved = *this->_gameManager->Model;
    // A saved purchase alone is not enough: while its area is not bought, the place goes through
    // the IsPurchasable() test like an unbought one.
    if (model.IsPurchased() && AreaController::IsBought(area.get())) {
        // EnterOpen() replaces the default switch rather than adding to it, so the kind's hook
        // must itself move the place out of this state.
        if constexpr (requires { TKind::EnterOpen(place, saved); }) {
            TKind::EnterOpen(place, saved);
        } else {
            place.SwitchToState(std::make_shared<typename TKind::Purchased>());
        }
    } else if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(area.get()),
                                                        saved.LoadProgress(), model.TargetPurchaseValue)) {
        place.SwitchToState(std::make_shared<typename TKind::ReadyToPurchase>());
    } else {
        place.SwitchToState(std::make_shared<typename TKind::Hidden>());
    }
}

template <class TKind>
void PlaceHiddenState<TKind>::Initialize() {
    GameManager& manager = *this->_gameManager;
    _area = manager.FindArea(this->_place->Model()->Area);
    auto& view = this->_place->View();
    view.HudView().GetGameObject().SetActive(false);
    view.SetMeshesVisible(false);
    view.HideWallsHiddenState();
    view.HideWallsPurchasedState();
    // Called by hand because the event subscribed below reports only later changes. _area has to
    // be set by then, as the handler tests it.
    OnLvlChanged(manager.Model->LoadLvl());
    this->_subscriptions.Add(manager.PROGRESS_CHANGED, this, &PlaceHiddenState::OnProgressChanged);
    this->_subscriptions.Add(manager.AREA_PURCHASED, this, &PlaceHiddenState::OnAreaPurchased);
    this->_subscriptions.Add(manager.LEVEL_CHANGED, this, &PlaceHiddenState::OnLvlChanged);
}

template <class TKind>
void PlaceHiddenState<TKind>::OnLvlChanged(int lvl) {
    // Until the area is bought the walls stay hidden, whatever the level.
    if (AreaController::IsBought(_area.get())) this->_place->View().UpdateWallsHiddenState(lvl);
}

template <class TKind>
void PlaceHiddenState<TKind>::OnProgressChanged(int progress) {
    CheckIsPurchasable(progress);
}

// Reached from both the progress and the area event, so whichever condition is met last opens the
// sale.
template <class TKind>
void PlaceHiddenState<TKind>::CheckIsPurchasable(int progress) {
    if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(_area.get()), progress,
                                                 this->_place->Model()->TargetPurchaseValue)) {
        this->_place->SwitchToState(std::make_shared<typename TKind::ReadyToPurchase>());
    }
}

template <class TKind>
void PlaceHiddenState<TKind>::OnAreaPurchased(AreaController* area) {
    // The event carries whichever area was bought: a place with Area 2 ignores the purchase of
    // area 3.
    if (area->Config().Number != this->_place->Model()->Area) return;
    // The walls first: opening the place ends this state.
    OnLvlChanged(this->_gameManager->Model->LoadLvl());
    // The progress may have reached the target before the area was bought, with no further
    // progress event to come, so it is read from the save here.
    CheckIsPurchasable(this->_gameManager->Model->LoadProgress());
}

template <class TKind>
void PlaceReadyToPurchaseState<TKind>::DeclareInjectedFields(core::InjectedFields& fields) {
    // Protected: the kind's named final state is the class being injected.
    fields.Protected(&PlaceReadyToPurchaseState::_context);
    TKind::State::DeclareInjectedFields(fields);
}

template <class TKind>
void PlaceReadyToPurchaseState<TKind>::Initialize() {
    GameManager& manager = *this->_gameManager;
    const std::shared_ptr<ItemController>& buy = this->_place->ItemBuyUpdate();
    // PurchaseStep() sets this to 0 on completion, so it is given its working value again when the
    // place goes on sale.
    buy->Model()->Duration = 1.0f;
    auto& view = this->_place->View();
    view.HudView().GetGameObject().SetActive(true);
    view.HudView().ReadyToPuchase();
    view.SetMeshesVisible(false);
    view.HideWallsPurchasedState();
    view.UpdateWallsHiddenState(manager.Model->LoadLvl());
    // The handler is connected before the zone is registered, so no signal from the registered
    // zone is missed.
    this->_subscriptions.Add(buy->PLAYER_ON_ITEM, this, &PlaceReadyToPurchaseState::PlayerOnItem);
    manager.AddItem(buy, this->_subscriptions);
    this->_subscriptions.Add(manager.LEVEL_CHANGED, this, &PlaceReadyToPurchaseState::OnLvlChanged);
}

template <class TKind>
void PlaceReadyToPurchaseState<TKind>::OnLvlChanged(int lvl) {
    this->_place->View().UpdateWallsHiddenState(lvl);
}

template <class TKind>
void PlaceReadyToPurchaseState<TKind>::PlayerOnItem(ItemController*) {
    typename TKind::Controller* place = this->_place;
    auto& model = *place->Model();
    const glm::vec3 label = place->View().HudView().GetTransform().Position();
    // An unfinished step leaves the place for sale and the next signal takes another; what follows
    // runs only for the step that completes the purchase.
    if (PlacePayment::PurchaseStep(*this->_gameManager, model, *place->ItemBuyUpdate(), label) !=
        PaymentStep::Completed) {
        return;
    }
    PlacePayment::ShowPlace(*_context, place->Transform());
    // Switching ends this state; keep what is needed after it.
    const std::shared_ptr<GameManager> manager = this->_gameManager;
    // The progress reward starts at the player's figure, or at the place itself when there is no
    // player.
    const glm::vec3 from =
        manager->Player ? manager->Player->ViewTransform().Position() : place->Transform().Position();
    manager->FireAddGameProgress(from, model.PurchaseProgressReward);
    place->SwitchToState(std::make_shared<typename TKind::Purchased>());
    // The pause comes after the switch and uses the local manager, since this state's own pointer
    // may be gone by now.
    if constexpr (TKind::kPausesPlayerOnPurchase) PlacePayment::PausePlayer(*manager);
    manager->FireTryShowInterstitial();
}

}  // namespace level

// The family's explicit instantiation for one kind (a PlaceKind), in the kind's states file.
#define LEVEL_PLACE_STATES(TKind)                        \
    template class level::PlaceState<TKind::Controller>; \
    template class level::PlaceInitializeState<TKind>;   \
    template class level::PlaceHiddenState<TKind>;       \
    template class level::PlaceReadyToPurchaseState<TKind>
