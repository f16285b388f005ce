/*
 * Runs an open toilet. A guest leaving a cabin pays the stay fee and uses up one visit; the cabin
 * then becomes free again or, out of paper, is registered with the manager for a refill, and a
 * finished delivery resets its count and frees it. Both paths end by trying to send the first
 * waiting guest to a free cabin, so the line moves whenever a cabin may have opened up. The free
 * flags in the controller, the saved visit counts and the manager's item list have to change
 * together.
 */
#include "level/toilet/ToiletStates.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Saturating.h"
#include "core/Timer.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaController.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlaceStatesImpl.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/player/PlayerController.h"
#include "level/reception/LineController.h"
#include "level/toilet/ToiletController.h"
#include "level/toilet/ToiletView.h"
#include "level/unit/UnitController.h"
#include "level/unit/UnitStates.h"
#include "level/world/GameManager.h"

LEVEL_PLACE_STATES(level::ToiletPlace);

namespace level {

void ToiletPurchasedState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&ToiletPurchasedState::_config);
    // Without the base call, the fields the base classes declare would not be injected.
    ToiletState::DeclareInjectedFields(fields);
}

void ToiletPurchasedState::Initialize() {
    ToiletView& view = _place->View();
    view.HideWallsHiddenState();
    view.SetMeshesVisible(true);
    view.HudView().GetGameObject().SetActive(false);
    for (const auto& [cabin, free] : _place->CabinesMap()) {
        // The flags were first set from the saved visit counts, so a cabin that was out of paper
        // is registered for a refill again after loading.
        if (free) {
            SetCabineAvailable(*cabin);
        } else {
            SetCabineUsed(cabin);
        }
        // Guests only enter cabins with paper and paper is only taken by empty ones, so both
        // handlers can listen to every cabin all the time.
        _subscriptions.Add(cabin->UNIT_LEFT_TOILET_CABINE, this,
                           &ToiletPurchasedState::OnUnitLeftToiletCabine);
        _subscriptions.Add(cabin->ITEM_FINISHED, this, &ToiletPurchasedState::OnToiletPaperDelivered);
    }
    _subscriptions.OnRelease([toilet = _place, manager = _gameManager] {
        // Goes over all the cabins without asking which are registered at that moment.
        for (const auto& entry : toilet->CabinesMap()) manager->RemoveItem(entry.first);
    });
    // Run once by hand, so the walls fit the saved level before the first LEVEL_CHANGED.
    OnLvlChanged(_gameManager->Model->LoadLvl());
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &ToiletPurchasedState::OnLvlChanged);
}

void ToiletPurchasedState::OnLvlChanged(int lvl) {
    ToiletView& view = _place->View();
    if (view.OutsideWalls() != nullptr) view.OutsideWalls()->MeshesVisibilityLvl(lvl);
    view.UpdateWallsPurchasedState(lvl);
}

void ToiletPurchasedState::SetCabineAvailable(ItemToiletController& cabin) {
    cabin.View().SetVisual(true, _place->Model()->VisualIndex);
}

void ToiletPurchasedState::SetCabineUsed(const std::shared_ptr<ItemToiletController>& cabin) {
    cabin->View().SetVisual(false, _place->Model()->VisualIndex);
    // A full bar over the cabin marks it for a refill.
    ItemModel& work = *cabin->Model();
    work.Duration = _config->ToiletPaperFlyTime;
    // Equal to Duration, which is what makes the bar full.
    work.DurationNominal = _config->ToiletPaperFlyTime;
    work.SetChanged();
    _gameManager->AddItem(cabin);
}

// Turns the bare pointer an event carries into the toilet's own shared pointer, which AddItem and
// the guest's state need; a zone that is not one of its cabins gives null.
std::shared_ptr<ItemToiletController> ToiletPurchasedState::Cabin(const ItemController* zone) const {
    for (const auto& entry : _place->CabinesMap()) {
        if (entry.first.get() == zone) return entry.first;
    }
    return nullptr;
}

void ToiletPurchasedState::OnUnitLeftToiletCabine(ItemController* zone) {
    const std::shared_ptr<ItemToiletController> cabin = Cabin(zone);
    if (cabin == nullptr) return;
    ToiletModel& model = *_place->Model();
    config::GameModel& saved = *_gameManager->Model;
    // With 90 on the pile and a fee of 15, 105 is stored and saved; at the top of the 64-bit range
    // the sum stays at the limit instead of wrapping.
    model.Cash = core::SaturatingAdd<std::int64_t>(model.Cash, model.StayFee);
    model.SetChanged();
    saved.SavePlaceCash(model.ID, model.Cash);
    cabin->VisitsCount = core::SaturatingAdd(cabin->VisitsCount, 1);
    saved.SaveVisitsCount(cabin->ID, cabin->VisitsCount);
    // Read after the count was raised, so the visit that uses the last paper keeps the cabin
    // closed to guests.
    const bool available = cabin->IsAvailable();
    _place->SetCabineFree(*cabin, available);
    if (available) {
        SetCabineAvailable(*cabin);
    } else {
        SetCabineUsed(cabin);
    }
    // Also worth asking when this cabin has just run out, since another one may be free.
    CheckIfCustomerCanProceedToilet();
}

void ToiletPurchasedState::OnToiletPaperDelivered(ItemController* zone) {
    const std::shared_ptr<ItemToiletController> cabin = Cabin(zone);
    // A delivery to a cabin that still has paper changes nothing, so its count is kept.
    if (cabin == nullptr || cabin->IsAvailable()) return;
    cabin->VisitsCount = 0;
    _gameManager->Model->SaveVisitsCount(cabin->ID, 0);
    // Has to precede the check of the line below, which finds cabins by this flag.
    _place->SetCabineFree(*cabin, true);
    // A refilled cabin wants no more attention; left registered, it would not be announced again
    // (ITEM_ADDED) the next time it runs out.
    _gameManager->RemoveItem(cabin);
    SetCabineAvailable(*cabin);
    CheckIfCustomerCanProceedToilet();
}

// Sends at most one guest per call, which is enough because each caller frees at most one cabin.
void ToiletPurchasedState::CheckIfCustomerCanProceedToilet() {
    LineController& line = _place->Line();
    const std::shared_ptr<UnitController> guest = line.GetFirstCustomer();
    const std::shared_ptr<ItemToiletController> cabin = _place->GetAvailableCabine();
    if (guest == nullptr || cabin == nullptr) return;
    // shared_from_this needs a toilet already owned by a shared_ptr, so this must not be reached
    // from the toilet's constructor. The guest is sent off before the line is rearranged behind
    // them.
    guest->SwitchToState(std::make_shared<UnitWalkToCabineState>(_place->shared_from_this(), cabin));
    line.RearrangeCustomersLine();
}

}  // namespace level
