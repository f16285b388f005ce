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
#include "level/entity/PlacePayment.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/player/PlayerController.h"
#include "level/reception/LineController.h"
#include "level/toilet/ToiletController.h"
#include "level/toilet/ToiletView.h"
#include "level/unit/UnitController.h"
#include "level/unit/UnitStates.h"
#include "level/world/GameManager.h"

namespace level {
namespace {

glm::vec3 PlayerPosition(const GameManager& manager, const ToiletController& toilet) {
    return manager.Player ? manager.Player->ViewTransform().Position() : toilet.Transform().Position();
}

}  // namespace

void ToiletState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&ToiletState::_toilet);
    fields.Protected(&ToiletState::_timer);
    fields.Protected(&ToiletState::_gameManager);
    core::State::DeclareInjectedFields(fields);
}

void ToiletInitializeState::Initialize() {
    const ToiletModel& model = *_toilet->Model();
    // A missing area has been logged by FindArea; the toilet then stays closed.
    const std::shared_ptr<AreaController> area = _gameManager->FindArea(model.Area);
    const config::GameModel& saved = *_gameManager->Model;
    if (model.IsPurchased() && AreaController::IsBought(area.get())) {
        _toilet->SwitchToState(std::make_shared<ToiletPurchasedState>());
    } else if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(area.get()),
                                                        saved.LoadProgress(), model.TargetPurchaseValue)) {
        _toilet->SwitchToState(std::make_shared<ToiletReadyToPurchaseState>());
    } else {
        _toilet->SwitchToState(std::make_shared<ToiletHiddenState>());
    }
}

void ToiletHiddenState::Initialize() {
    _area = _gameManager->FindArea(_toilet->Model()->Area);
    ToiletView& view = _toilet->View();
    view.SetMeshesVisible(false);
    view.HudView().GetGameObject().SetActive(false);
    view.HideWallsHiddenState();
    view.HideWallsPurchasedState();
    OnLvlChanged(_gameManager->Model->LoadLvl());
    _subscriptions.Add(_gameManager->PROGRESS_CHANGED, this, &ToiletHiddenState::OnProgressChanged);
    _subscriptions.Add(_gameManager->AREA_PURCHASED, this, &ToiletHiddenState::OnAreaPurchased);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &ToiletHiddenState::OnLvlChanged);
}

void ToiletHiddenState::OnLvlChanged(int lvl) {
    if (AreaController::IsBought(_area.get())) _toilet->View().UpdateWallsHiddenState(lvl);
}

void ToiletHiddenState::OnProgressChanged(int progress) {
    CheckIsPurchasable(progress);
}

void ToiletHiddenState::CheckIsPurchasable(int progress) {
    if (EntityUpdatableController::IsPurchasable(AreaController::IsBought(_area.get()), progress,
                                                 _toilet->Model()->TargetPurchaseValue)) {
        _toilet->SwitchToState(std::make_shared<ToiletReadyToPurchaseState>());
    }
}

void ToiletHiddenState::OnAreaPurchased(AreaController* area) {
    if (area->Config().Number != _toilet->Model()->Area) return;
    // The walls first: opening the toilet ends this state.
    OnLvlChanged(_gameManager->Model->LoadLvl());
    CheckIsPurchasable(_gameManager->Model->LoadProgress());
}

void ToiletReadyToPurchaseState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&ToiletReadyToPurchaseState::_context);
    ToiletState::DeclareInjectedFields(fields);
}

void ToiletReadyToPurchaseState::Initialize() {
    const std::shared_ptr<ItemController>& buy = _toilet->ItemBuyUpdate();
    buy->Model()->Duration = 1.0f;
    ToiletView& view = _toilet->View();
    view.HudView().GetGameObject().SetActive(true);
    view.HudView().ReadyToPuchase();
    view.SetMeshesVisible(false);
    view.HideWallsPurchasedState();
    view.UpdateWallsHiddenState(_gameManager->Model->LoadLvl());
    _subscriptions.Add(buy->PLAYER_ON_ITEM, this, &ToiletReadyToPurchaseState::PlayerOnItem);
    _gameManager->AddItem(buy, _subscriptions);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &ToiletReadyToPurchaseState::OnLvlChanged);
}

void ToiletReadyToPurchaseState::OnLvlChanged(int lvl) {
    _toilet->View().UpdateWallsHiddenState(lvl);
}

void ToiletReadyToPurchaseState::PlayerOnItem(ItemController*) {
    ToiletModel& model = *_toilet->Model();
    const glm::vec3 label = _toilet->View().HudView().GetTransform().Position();
    if (PlacePayment::PurchaseStep(*_gameManager, model, *_toilet->ItemBuyUpdate(), label) !=
        PaymentStep::Completed) {
        return;
    }
    PlacePayment::ShowPlace(*_context, _toilet->Transform());
    // Switching ends this state; keep what is needed after it. The player is not paused here.
    ToiletController* toilet = _toilet;
    const std::shared_ptr<GameManager> manager = _gameManager;
    manager->FireAddGameProgress(PlayerPosition(*manager, *toilet), model.PurchaseProgressReward);
    toilet->SwitchToState(std::make_shared<ToiletPurchasedState>());
    manager->FireTryShowInterstitial();
}

void ToiletPurchasedState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&ToiletPurchasedState::_config);
    ToiletState::DeclareInjectedFields(fields);
}

void ToiletPurchasedState::Initialize() {
    ToiletView& view = _toilet->View();
    view.HideWallsHiddenState();
    view.SetMeshesVisible(true);
    view.HudView().GetGameObject().SetActive(false);
    for (const auto& [cabin, free] : _toilet->CabinesMap()) {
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
    _subscriptions.OnRelease([toilet = _toilet, manager = _gameManager] {
        for (const auto& entry : toilet->CabinesMap()) manager->RemoveItem(entry.first);
    });
    OnLvlChanged(_gameManager->Model->LoadLvl());
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &ToiletPurchasedState::OnLvlChanged);
}

void ToiletPurchasedState::OnLvlChanged(int lvl) {
    ToiletView& view = _toilet->View();
    if (view.OutsideWalls() != nullptr) view.OutsideWalls()->MeshesVisibilityLvl(lvl);
    view.UpdateWallsPurchasedState(lvl);
}

void ToiletPurchasedState::SetCabineAvailable(ItemToiletController& cabin) {
    cabin.View().SetVisual(true, _toilet->Model()->VisualIndex);
}

void ToiletPurchasedState::SetCabineUsed(const std::shared_ptr<ItemToiletController>& cabin) {
    cabin->View().SetVisual(false, _toilet->Model()->VisualIndex);
    // A full bar over the cabin marks it for a refill.
    ItemModel& work = *cabin->Model();
    work.Duration = _config->ToiletPaperFlyTime;
    work.DurationNominal = _config->ToiletPaperFlyTime;
    work.SetChanged();
    _gameManager->AddItem(cabin);
}

std::shared_ptr<ItemToiletController> ToiletPurchasedState::Cabin(const ItemController* zone) const {
    for (const auto& entry : _toilet->CabinesMap()) {
        if (entry.first.get() == zone) return entry.first;
    }
    return nullptr;
}

void ToiletPurchasedState::OnUnitLeftToiletCabine(ItemController* zone) {
    const std::shared_ptr<ItemToiletController> cabin = Cabin(zone);
    if (cabin == nullptr) return;
    ToiletModel& model = *_toilet->Model();
    config::GameModel& saved = *_gameManager->Model;
    model.Cash = core::SaturatingAdd<std::int64_t>(model.Cash, model.StayFee);
    model.SetChanged();
    saved.SavePlaceCash(model.ID, model.Cash);
    cabin->VisitsCount = core::SaturatingAdd(cabin->VisitsCount, 1);
    saved.SaveVisitsCount(cabin->ID, cabin->VisitsCount);
    const bool available = cabin->IsAvailable();
    _toilet->SetCabineFree(*cabin, available);
    if (available) {
        SetCabineAvailable(*cabin);
    } else {
        SetCabineUsed(cabin);
    }
    CheckIfCustomerCanProceedToilet();
}

void ToiletPurchasedState::OnToiletPaperDelivered(ItemController* zone) {
    const std::shared_ptr<ItemToiletController> cabin = Cabin(zone);
    if (cabin == nullptr || cabin->IsAvailable()) return;
    cabin->VisitsCount = 0;
    _gameManager->Model->SaveVisitsCount(cabin->ID, 0);
    _toilet->SetCabineFree(*cabin, true);
    // A refilled cabin wants no more attention; left registered, it would not be announced again
    // (ITEM_ADDED) the next time it runs out.
    _gameManager->RemoveItem(cabin);
    SetCabineAvailable(*cabin);
    CheckIfCustomerCanProceedToilet();
}

void ToiletPurchasedState::CheckIfCustomerCanProceedToilet() {
    LineController& line = _toilet->Line();
    const std::shared_ptr<UnitController> guest = line.GetFirstCustomer();
    const std::shared_ptr<ItemToiletController> cabin = _toilet->GetAvailableCabine();
    if (guest == nullptr || cabin == nullptr) return;
    guest->SwitchToState(std::make_shared<UnitWalkToCabineState>(_toilet->shared_from_this(), cabin));
    line.RearrangeCustomersLine();
}

}  // namespace level
