/*
 * Moves packs between the pool, the piles and a list of packs in flight, and moves a pile's cash
 * into the wallet. A change of a place's model makes its pile raise events, which the handlers
 * here answer by creating a pack or sending one off. A pack stays in its pile's Cashes() until it
 * leaves for the player; then _tempCashes holds it until REMOVE_CASH returns its view to the pool.
 * The wallet is credited at collection, so no money depends on a flight arriving.
 */
#include "level/cash/CashModule.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Timer.h"
#include "engine/scene/Transform.h"
#include "level/cash/CashController.h"
#include "level/cash/CashPileController.h"
#include "level/cash/CashPileView.h"
#include "level/cash/CashView.h"
#include "level/entity/EntityModel.h"
#include "level/entity/Place.h"
#include "level/item/ItemController.h"
#include "level/world/GameManager.h"

namespace level {

CashModule::~CashModule() = default;

void CashModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&CashModule::_gameManager);
    fields.Private(&CashModule::_context);
    fields.Private(&CashModule::_timer);
    fields.Private(&CashModule::_config);
    game::ViewModule<CashModuleView>::DeclareInjectedFields(fields);
}

void CashModule::Initialize() {
    _cashPileRadius = _config->CashPileRadius;
    for (const Place* place : _gameManager->Places()) {
        CashPileView* pile = place->PileView();
        const std::shared_ptr<ItemController> zone = place->PileZone();
        if (pile != nullptr && zone != nullptr) AddCashPile(*pile, zone, place->PlaceModel());
    }
    _subscriptions.Add(_gameManager->FLY_TO_REMOVE_CASH, this, &CashModule::CashFlyToRemove);
    _subscriptions.Add(_timer->TICK(), this, &CashModule::OnTick);
}

void CashModule::AddCashPile(CashPileView& view, const std::shared_ptr<ItemController>& zone,
                             const std::shared_ptr<EntityModel>& model) {
    // Subscribed before the controller is made: its constructor hands over the model, and the
    // packs for cash already waiting are requested from there.
    _subscriptions.Add(view.CASH_FLY_TO_PILE, this, &CashModule::CashFlyToPile);
    _subscriptions.Add(view.CASH_FLY_TO_PLAYER, this, &CashModule::CashFlyToPlayer);
    _piles.push_back(Pile{&view, zone, nullptr});
    _piles.back().controller = std::make_shared<CashPileController>(view, model);
    _gameManager->AddItem(zone, _subscriptions);
}

std::shared_ptr<CashController> CashModule::Cash(const glm::vec3& position) {
    CashView* view = _view->Get<CashView>();
    if (view == nullptr) return nullptr;  // the pool has said why
    return std::make_shared<CashController>(*view, position, _context);
}

void CashModule::CashFlyToPile(CashPileView* pile, glm::vec3 slot) {
    std::shared_ptr<CashController> pack =
        Cash(pile->GetTransform().Position() + glm::vec3(0.0f, _heightAbovePile, 0.0f));
    if (pack == nullptr) return;
    pack->FlyToPile(slot);
    pile->Cashes().push_back(pack);
    // The subscription stays with the pack when it later leaves the pile, which is why
    // CashFlyToPlayer adds none.
    pack->REMOVE_CASH.Add(this, &CashModule::OnRemoveCash);
}

void CashModule::CashFlyToPlayer(CashPileView* pile, int index) {
    auto& cashes = pile->Cashes();
    // The pile asks for the top index first, so erasing one pack leaves the indices still to come
    // valid.
    if (index < 0 || index >= static_cast<int>(cashes.size())) return;
    std::shared_ptr<CashController> pack = cashes[static_cast<size_t>(index)];
    pack->FlyToPlayer();
    cashes.erase(cashes.begin() + index);
    _tempCashes.push_back(std::move(pack));
}

void CashModule::CashFlyToRemove(glm::vec3 endPosition) {
    _cashFlyToRemoveTimer += _timer->DeltaTime();
    // At 0.016 s a frame, six frames make 0.096 and send nothing; the seventh makes 0.112 and
    // sends a pack.
    if (_cashFlyToRemoveTimer < _cashFlyToRemoveRate) return;
    // The excess over the rate is dropped on purpose: a pack per 0.1 s of paying at most.
    _cashFlyToRemoveTimer = 0.0f;
    const std::optional<glm::vec3> player = _gameManager->FindPlayerPosition();
    if (!player) return;
    std::shared_ptr<CashController> pack = Cash(*player + glm::vec3(0.0f, _heightAbovePlayer, 0.0f));
    if (pack == nullptr) return;
    pack->FlyToRemove(endPosition);
    _tempCashes.push_back(pack);
    pack->REMOVE_CASH.Add(this, &CashModule::OnRemoveCash);
}

void CashModule::OnRemoveCash(CashController* pack) {
    pack->REMOVE_CASH.Remove(this, &CashModule::OnRemoveCash);
    // The view is free for the next pack from here on, so the flight is stopped in the same call,
    // before it could move a reused view.
    _view->Release(&pack->View());
    pack->Dispose();
    auto it =
        std::find_if(_tempCashes.begin(), _tempCashes.end(),
                     [pack](const std::shared_ptr<CashController>& cash) { return cash.get() == pack; });
    if (it != _tempCashes.end()) {
        _removed.push_back(std::move(*it));
        _tempCashes.erase(it);
    }
}

void CashModule::PlayerOnItem(ItemController& zone) {
    auto pile =
        std::find_if(_piles.begin(), _piles.end(), [&zone](const Pile& p) { return p.zone.get() == &zone; });
    if (pile == _piles.end()) return;
    const std::shared_ptr<EntityModel>& model = pile->controller->Model();
    if (model->Cash <= 0) return;
    const int64_t amount = model->Cash;
    // Emptied before any event is raised, so a handler that comes back here finds nothing to
    // collect twice.
    model->Cash = 0;
    config::GameModel& wallet = *_gameManager->Model;
    wallet.SavePlaceCash(model->ID, 0);
    model->SetChanged();  // the pile sends its packs to the player
    wallet.Earn(amount);
    // By now both the emptied pile and the earned amount are recorded, so the save does not count
    // the money twice.
    wallet.Save();
    wallet.SetChanged();
    _gameManager->FireCashCollected(amount);
}

void CashModule::OnTick() {
    // Runs on each tick, ahead of the rate check; the flight ticks that filled the list have
    // returned by now.
    _removed.clear();
    const double now = _timer->Time();
    if (now < _checkPlayerOnItemTime) return;
    _checkPlayerOnItemTime = now + _checkPlayerOnItemRate;
    const std::optional<glm::vec3> player = _gameManager->FindPlayerPosition();
    if (!player) return;
    // Every pile in reach is collected in the same check; the list is taken first because
    // collecting raises events.
    std::vector<std::shared_ptr<ItemController>> inReach;
    for (const Pile& pile : _piles) {
        // The distance includes height, and a pile at exactly the radius is out of reach.
        if (glm::distance(pile.zone->Transform().Position(), *player) < _cashPileRadius)
            inReach.push_back(pile.zone);
    }
    for (const auto& zone : inReach) PlayerOnItem(*zone);
}

void CashModule::DisposePack(CashController& pack) {
    pack.REMOVE_CASH.Remove(this, &CashModule::OnRemoveCash);
    pack.Dispose();
}

// Packs are detached first, then the piles let go of model and amount. The views return to the
// pool together at the end, since DisposePack does not release them.
void CashModule::Exit() {
    for (Pile& pile : _piles) {
        for (const auto& pack : pile.view->Cashes()) DisposePack(*pack);
        pile.view->SetModel(nullptr);
        pile.view->Forget();
    }
    _piles.clear();
    for (const auto& pack : _tempCashes) DisposePack(*pack);
    _tempCashes.clear();
    _removed.clear();
    _view->ReleaseAllInstances();
}

}  // namespace level
