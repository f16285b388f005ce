/*
 * Turns wallet changes and game signals into calls on MoneyEffectsView. The wallet observer adds
 * up gains, OnCashCollected() takes a pile's share back out, and the next tick showers notes for
 * what is left. A purchase is noted with its place and frame, then popped by a tick in a later
 * frame. Initialize() must run first, since it takes the starting balance and connects the
 * signals.
 */
#include "panels/effects/MoneyEffectsModule.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "config/GameModel.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/Place.h"
#include "level/item/ItemController.h"
#include "level/world/GameManager.h"
#include "panels/sprites/ScreenPoint.h"
#include "world/GameView.h"

namespace ui {

void MoneyEffectsModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&MoneyEffectsModule::_gameManager);
    fields.Private(&MoneyEffectsModule::_gameView);
    fields.Private(&MoneyEffectsModule::_timer);
    game::ViewModule<MoneyEffectsView>::DeclareInjectedFields(fields);
}

void MoneyEffectsModule::Initialize() {
    config::GameModel& wallet = *_gameManager->Model;
    // Read before observing, so the balance the player already has does not count as a gain.
    _cash = wallet.Cash;
    wallet.AddObserver(this);
    // The observer is a plain pointer to this module, so its removal is tied to the release of the
    // subscriptions.
    _subscriptions.OnRelease([this] { _gameManager->Model->RemoveObserver(this); });
    _subscriptions.Add(_gameManager->CASH_COLLECTED, this, &MoneyEffectsModule::OnCashCollected);
    _subscriptions.Add(_gameManager->PURCHASE_COMPLETED, this, &MoneyEffectsModule::OnPurchaseCompleted);
    _subscriptions.Add(_timer->TICK(), this, &MoneyEffectsModule::OnTick);
}

void MoneyEffectsModule::Exit() {
    _view->StopAll();
    // Dropped so that a purchase or gain from this visit does not play in the next one.
    _purchasePending = false;
    _uncollectedGain = 0;
}

int MoneyEffectsModule::NotesFor(int64_t amount) {
    if (amount <= 0) return 0;
    // 20 cash gives 3 + 2 = 5 notes; from 72 on it stays at 12.
    return static_cast<int>(std::clamp<int64_t>(3 + amount / 8, 3, MoneyEffectsView::kMostNotesPerFlight));
}

int MoneyEffectsModule::ShowerNotesFor(int64_t gift) {
    if (gift <= 0) return 0;
    // A gift of 100 gives 8 + 4 = 12 notes; from 400 on it stays at 24.
    return static_cast<int>(
        std::clamp<int64_t>(kFewestShowerNotes + gift / 25, kFewestShowerNotes, kMostShowerNotes));
}

glm::vec2 MoneyEffectsModule::PlayerOnScreen(float height) const {
    const std::optional<glm::vec3> player = _gameManager->FindPlayerPosition();
    // With no player the world's origin is projected instead, and the height is ignored.
    const glm::vec3 world = player ? *player + glm::vec3(0.0f, height, 0.0f) : glm::vec3(0.0f);
    return glm::vec2(WorldToScreen(_gameView.get(), _view->GetEngine(), world));
}

void MoneyEffectsModule::OnObjectChanged(core::Observable&) {
    const int64_t cash = _gameManager->Model->Cash;
    // Spending lowers the remembered balance but not the gain: 100, 150, 120, 140 adds up to 50 +
    // 20 = 70.
    if (cash > _cash) _uncollectedGain += cash - _cash;
    _cash = cash;
}

void MoneyEffectsModule::OnCashCollected(int64_t amount) {
    // A pile's cash is not a windfall: its notes fly on their own.
    _uncollectedGain -= amount;
    _view->FlyNotesToCounter(PlayerOnScreen(1.0f), NotesFor(amount));
    _view->PopAmount(PlayerOnScreen(kHeadHeight), amount);
}

void MoneyEffectsModule::OnPurchaseCompleted() {
    const std::optional<glm::vec3> player = _gameManager->FindPlayerPosition();
    _purchaseAt = player.value_or(glm::vec3(0.0f));
    _purchasePending = true;
    // OnTick() compares against this frame; a second purchase before the pop replaces the first.
    _purchaseFrame = _view->GetEngine().GetTime().FrameCount();
}

void MoneyEffectsModule::PopPurchase() {
    _purchasePending = false;
    // The place whose purchase zone the player stands in; staff have none, and only sparks fly.
    const level::Place* bought = nullptr;
    // Shrinks to the best distance so far, so the closest zone wins and one at exactly
    // kPurchaseReach is left out.
    float nearest = kPurchaseReach;
    for (const level::Place* place : _gameManager->Places()) {
        const std::shared_ptr<level::ItemController> zone = place->BuyZone();
        if (zone == nullptr) continue;
        const float distance = glm::distance(zone->Transform().Position(), _purchaseAt);
        if (distance < nearest) {
            nearest = distance;
            bought = place;
        }
    }
    glm::vec3 sparks = _purchaseAt + glm::vec3(0.0f, 1.0f, 0.0f);
    if (bought != nullptr) {
        std::vector<engine::GameObject*> shown;
        engine::GameObject& root = bought->PlaceTransform().GetGameObject();
        for (level::ConstructionItemView* construction :
             root.GetComponentsInChildren<level::ConstructionItemView>()) {
            for (engine::GameObject* mesh : construction->Meshes())
                if (mesh != nullptr && mesh->ActiveInHierarchy()) shown.push_back(mesh);
        }
        _view->Bounce(shown);
        sparks = bought->PlaceTransform().Position() + glm::vec3(0.0f, 1.2f, 0.0f);
    }
    _view->Burst(sparks);
}

void MoneyEffectsModule::OnTick() {
    if (_purchasePending && _view->GetEngine().GetTime().FrameCount() > _purchaseFrame) PopPurchase();
    if (_uncollectedGain > 0) _view->Shower(ShowerNotesFor(_uncollectedGain));
    // Cleared on a negative sum too, so a pile's deduction cannot eat into a later gift.
    _uncollectedGain = 0;
}

}  // namespace ui
