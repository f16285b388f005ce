/*
 * Moves cash from the wallet towards a place's price in small steps and keeps the model and the
 * save in agreement. RestoreOwed() puts the remainder into a fresh model; PurchaseStep() and
 * UpgradeStep() then take one step per call, both drawing through TakeFromWallet(). While
 * something is owed the remainder is saved; the step that brings it to 0 records the result and
 * deletes the saved remainder. PausePlayer() and ShowPlace() are follow-ups left to the caller.
 */
#include "level/entity/PlacePayment.h"

#include <algorithm>

#include "config/GameModel.h"
#include "core/Context.h"
#include "engine/scene/GameObject.h"
#include "level/entity/EntityController.h"
#include "level/entity/EntityModel.h"
#include "level/item/ItemController.h"
#include "level/player/PlayerController.h"
#include "level/player/PlayerStates.h"
#include "level/world/GameManager.h"
#include "world/CameraController.h"
#include "world/GameView.h"

namespace level {
namespace {

// Takes the step's cash from the wallet and saves it; returns what was taken.
int TakeFromWallet(config::GameModel& wallet, int owed) {
    const int amount = PlacePayment::GetAmount(wallet.Cash, owed);
    wallet.Spend(amount);
    wallet.SetChanged();
    wallet.Save();
    return amount;
}

}  // namespace

int PlacePayment::GetAmount(int64_t cash) {
    // The clamp works in 64 bits and comes before the cast, so a balance beyond the int range
    // still gives 10 and a negative one gives 0.
    return static_cast<int>(std::clamp<int64_t>(cash, 0, kAmountDefault));
}

int PlacePayment::GetAmount(int64_t cash, int64_t owed) {
    // With 25 in the wallet, 30 owed gives 10 and 7 owed gives 7; with 4 in the wallet and 7 owed
    // it gives 4.
    return static_cast<int>(std::clamp<int64_t>(std::min(cash, owed), 0, kAmountDefault));
}

void PlacePayment::RestoreOwed(const config::GameModel& gameModel, EntityModel& model) {
    // The full prices are copied before the owed amounts overwrite them. A second call on the same
    // model would take the remainder for the full price.
    model.PricePurchaseFull = model.PricePurchase;
    model.PriceUpdateFull = model.PriceUpdate;
    model.PricePurchase = gameModel.LoadPlacePricePurchase(model.ID, model.PricePurchase);
    if (!model.IsMaxed()) model.PriceUpdate = gameModel.LoadPlacePriceUpdate(model.ID, model.PriceUpdate);
}

PaymentStep PlacePayment::PurchaseStep(GameManager& manager, EntityModel& model, ItemController& buyZone,
                                       const glm::vec3& labelPosition) {
    config::GameModel& wallet = *manager.Model;
    if (wallet.Cash <= 0) return PaymentStep::None;

    model.PricePurchase -= TakeFromWallet(wallet, model.PricePurchase);
    // A price of 25 with enough cash goes to 15, 5 and 0 over three steps; only 15 and 5 are
    // saved, since reaching 0 leads to the deletion below.
    if (model.PricePurchase > 0) wallet.SavePlacePricePurchase(model.ID, model.PricePurchase);
    model.SetChanged();
    manager.FireFlyToRemoveCash(labelPosition);
    if (model.PricePurchase > 0) return PaymentStep::Paid;

    buyZone.Model()->Duration = 0.0f;
    wallet.SavePlaceIsPurchased(model.ID);
    wallet.DeletePlacePricePurchase(model.ID);
    model.SetPurchased(true);
    model.SetChanged();
    manager.FirePurchaseCompleted();
    return PaymentStep::Completed;
}

PaymentStep PlacePayment::UpgradeStep(GameManager& manager, EntityModel& model, ItemController& buyZone,
                                      const glm::vec3& labelPosition) {
    config::GameModel& wallet = *manager.Model;
    if (wallet.Cash <= 0) return PaymentStep::None;
    // Tested before any cash is taken, so standing in the zone of a place that cannot be upgraded
    // costs nothing.
    if (model.IsMaxed() || wallet.LoadProgress() < model.TargetUpdateProgress) return PaymentStep::None;

    model.PriceUpdate -= TakeFromWallet(wallet, model.PriceUpdate);
    manager.FireFlyToRemoveCash(labelPosition);
    if (model.PriceUpdate > 0) {
        wallet.SavePlacePriceUpdate(model.ID, model.PriceUpdate);
        model.SetChanged();
        return PaymentStep::Paid;
    }

    buyZone.Model()->Duration = 0.0f;
    // The level has to rise before UpdateModel(), so that the model reads the values of the new
    // level and not those just paid for.
    model.Lvl += 1;
    wallet.SavePlaceLvl(model.ID, model.Lvl);
    wallet.DeletePlacePriceUpdate(model.ID);
    model.UpdateModel();
    model.SetChanged();
    manager.FirePurchaseCompleted();
    return PaymentStep::Completed;
}

void PlacePayment::PausePlayer(GameManager& manager) {
    if (manager.Player == nullptr || manager.Player->Current() == nullptr) return;
    manager.Player->SwitchToState(std::make_shared<PlayerPauseState>());
}

void PlacePayment::ShowPlace(const core::Context& context, engine::Transform& place) {
    if (!context.Contains<game::GameView>()) return;
    game::CameraController* rig = context.Get<game::GameView>()->CameraController();
    if (rig == nullptr) return;
    rig->SetTarget(&place);
    rig->ZoomIn(true);
}

bool PlacePayment::CheckIsUpdatable(GameManager& manager, const EntityModel& model, int progress,
                                    engine::GameObject& label,
                                    const std::shared_ptr<ItemController>& buyZone) {
    const bool ok =
        EntityUpdatableController::IsUpdatable(model.IsMaxed(), progress, model.TargetUpdateProgress);
    // The label and the zone's registration follow the same result on each call, so callers need
    // to repeat the check whenever the level or the progress changes.
    label.SetActive(ok);
    if (ok) {
        manager.AddItem(buyZone);
    } else {
        manager.RemoveItem(buyZone);
    }
    return ok;
}

}  // namespace level
