/*
 * Runs an open soda machine as a loop between a full and an empty look. Each sale adds the drink's
 * price to the machine's cash and one visit to its slot; the sale that uses up the cans makes
 * ShowCans register the slot with the manager, and a finished delivery sets the visits back to
 * zero and takes the slot off again. Cash and visits are saved as soon as they change. Alongside
 * this, the state redraws the walls on a new hotel level and refreshes the upgrade offer on new
 * progress.
 */
#include "level/soda/SodaStates.h"

#include "config/GameModel.h"
#include "core/Saturating.h"
#include "engine/scene/GameObject.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/entity/PlaceStatesImpl.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/soda/SodaController.h"
#include "level/soda/SodaView.h"
#include "level/world/GameManager.h"

LEVEL_PLACE_STATES(level::SodaPlace);

namespace level {

void SodaPurchasedState::Initialize() {
    SodaView& view = _place->View();
    const std::shared_ptr<ItemToiletController>& slot = _place->Slot();
    _place->ItemBuyUpdate()->Model()->Duration = 1.0f;
    view.HideWallsHiddenState();
    view.SetMeshesVisible(true);
    view.HudView().ReadyToUpdate();
    // A machine that was saved empty is registered for cans again here, without waiting for a
    // sale.
    ShowCans();
    // Guests only buy from a machine with cans and cans are only put into an empty one, so both
    // handlers can listen all the time.
    _subscriptions.Add(slot->UNIT_LEFT_TOILET_CABINE, this, &SodaPurchasedState::OnDrinkSold);
    _subscriptions.Add(slot->ITEM_FINISHED, this, &SodaPurchasedState::OnCansDelivered);
    // Runs when the subscriptions are released, so a machine that is empty at that moment does not
    // stay registered. The lambda holds its own pointers and needs nothing from the state.
    _subscriptions.OnRelease([slot, manager = _gameManager] { manager->RemoveItem(slot); });
    // Both handlers are run once by hand with the saved values, so walls and offer are right
    // before the first change is announced.
    OnLvlChanged(_gameManager->Model->LoadLvl());
    CheckIsUpdatable(_gameManager->Model->LoadProgress());
    _subscriptions.Add(_place->ItemBuyUpdate()->PLAYER_ON_ITEM, this, &SodaPurchasedState::PlayerOnItem);
    _subscriptions.Add(_gameManager->PROGRESS_CHANGED, this, &SodaPurchasedState::CheckIsUpdatable);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &SodaPurchasedState::OnLvlChanged);
}

void SodaPurchasedState::OnLvlChanged(int lvl) {
    SodaView& view = _place->View();
    if (view.OutsideWalls() != nullptr) view.OutsideWalls()->MeshesVisibilityLvl(lvl);
    view.UpdateWallsPurchasedState(lvl);
}

void SodaPurchasedState::CheckIsUpdatable(int progress) {
    PlacePayment::CheckIsUpdatable(*_gameManager, *_place->Model(), progress,
                                   _place->View().HudView().GetGameObject(), _place->ItemBuyUpdate());
}

void SodaPurchasedState::PlayerOnItem(ItemController*) {
    const glm::vec3 label = _place->View().HudView().GetTransform().Position();
    // Any result but a completed payment leaves capacity, look and offer as they were.
    if (PlacePayment::UpgradeStep(*_gameManager, *_place->Model(), *_place->ItemBuyUpdate(), label) !=
        PaymentStep::Completed) {
        return;
    }
    // The new level holds more cans: the ones sold since the last refill still count against it.
    _place->Slot()->VisitsCountMax = _place->Model()->Capacity;
    ShowCans();
    // The local copy keeps the manager alive through the calls below, whatever they do to this
    // state.
    const std::shared_ptr<GameManager> manager = _gameManager;
    CheckIsUpdatable(manager->Model->LoadProgress());
    PlacePayment::PausePlayer(*manager);
    manager->FireTryShowInterstitial();
}

void SodaPurchasedState::OnDrinkSold(ItemController* zone) {
    ItemToiletController& slot = *_place->Slot();
    // A sale without cans is dropped whole: no cash is added and the count does not move.
    if (zone != &slot || _place->CansLeft() <= 0) return;
    SodaModel& model = *_place->Model();
    config::GameModel& saved = *_gameManager->Model;
    model.Cash = core::SaturatingAdd<std::int64_t>(model.Cash, model.DrinkPrice);
    model.SetChanged();
    saved.SavePlaceCash(model.ID, model.Cash);
    slot.VisitsCount = core::SaturatingAdd(slot.VisitsCount, 1);
    saved.SaveVisitsCount(slot.ID, slot.VisitsCount);
    // Asked again after the count was raised, so the look changes only with the sale of the last
    // can.
    if (_place->CansLeft() == 0) ShowCans();
    // Fired last, so listeners find cash, count and look already up to date.
    _gameManager->FireSaleAtPlace(_place);
}

void SodaPurchasedState::OnCansDelivered(ItemController* zone) {
    ItemToiletController& slot = *_place->Slot();
    // A delivery to a machine that still has cans is ignored, which keeps its count.
    if (zone != &slot || _place->CansLeft() > 0) return;
    // The count has to be zero before ShowCans, which picks the look from CansLeft.
    slot.VisitsCount = 0;
    _gameManager->Model->SaveVisitsCount(slot.ID, 0);
    ShowCans();
}

void SodaPurchasedState::ShowCans() {
    const std::shared_ptr<ItemToiletController>& slot = _place->Slot();
    const bool full = _place->CansLeft() > 0;
    slot->View().SetVisual(full, 0);
    ItemModel& work = *slot->Model();
    if (full) {
        // Refilled (or given room by an upgrade): it wants no more attention.
        work.Duration = 0.0f;
        work.SetChanged();
        _gameManager->RemoveItem(slot);
        return;
    }
    // A full bar over the slot marks it for cans, as over an empty cabin.
    work.Duration = 0.3f;
    // Equal values make the bar full: 0.3 of 0.3.
    work.DurationNominal = 0.3f;
    work.SetChanged();
    _gameManager->AddItem(slot);
}

}  // namespace level
