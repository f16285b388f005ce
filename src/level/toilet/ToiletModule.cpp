/*
 * Builds a controller for each toilet view in the scene and enters it in the manager's lists,
 * where the rest of the game finds it; the module keeps no list of its own. When the player goes
 * idle, it looks up the nearest cabin and, if that one has no paper, asks the manager to try
 * dropping the player's inventory there.
 */
#include "level/toilet/ToiletModule.h"

#include "config/GameConfig.h"
#include "core/Context.h"
#include "engine/scene/GameObject.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/player/PlayerController.h"
#include "level/toilet/ToiletController.h"
#include "level/toilet/ToiletView.h"
#include "level/world/GameManager.h"
#include "world/LevelView.h"

namespace level {

void ToiletModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&ToiletModule::_gameManager);
    fields.Private(&ToiletModule::_levelView);
    fields.Private(&ToiletModule::_context);
    fields.Private(&ToiletModule::_config);
    ViewModule::DeclareInjectedFields(fields);
}

void ToiletModule::Initialize() {
    for (ToiletView* view : _view->Views()) {
        auto toilet = std::make_shared<ToiletController>(*view, _context);
        // The reward counts towards its area's total whether or not the toilet has been bought.
        _levelView->AddReward(toilet->Model()->Area, toilet->GetTotalReward());
        _gameManager->Toilets.push_back(toilet);
        _gameManager->Entities.push_back(toilet);
    }
    // The player has to exist before this runs; without one, no idle events are heard.
    if (_gameManager->Player != nullptr)
        _subscriptions.Add(_gameManager->Player->ON_IDLE, this, &ToiletModule::OnPlayerIdle);
}

void ToiletModule::Exit() {
    // Clearing the list alone would not free the toilets, because each holds a context that leads
    // back to it; Dispose breaks that loop first.
    for (const auto& toilet : _gameManager->Toilets) toilet->Dispose();
    _gameManager->Toilets.clear();
}

void ToiletModule::OnPlayerIdle() {
    const std::shared_ptr<ItemToiletController> cabin = FindNearestCabine();
    // Only the nearest cabin is tested: if it has paper, an empty one a little further away is not
    // offered.
    if (cabin != nullptr && !cabin->IsAvailable()) _gameManager->FirePlayerTryDropInventory(cabin.get());
}

std::shared_ptr<ItemToiletController> ToiletModule::FindNearestCabine() const {
    return NearestSlot(_gameManager->FindPlayerPosition(), _config->ToiletItemRadius, [&](const auto& visit) {
        for (const auto& toilet : _gameManager->Toilets)
            for (const auto& [cabin, free] : toilet->CabinesMap()) visit(cabin);
    });
}

}  // namespace level
