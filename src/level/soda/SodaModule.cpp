/*
 * Creates a controller for each soda machine view, enters it in the game's lists and tears it down
 * on exit. While it runs, the player coming to rest near a machine's slot can trigger a drop of
 * carried cans. The shared GameManager links the two sides: machines are added to it, and the drop
 * request is fired through it.
 */
#include "level/soda/SodaModule.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "core/Context.h"
#include "engine/scene/GameObject.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/player/PlayerController.h"
#include "level/soda/SodaController.h"
#include "level/soda/SodaView.h"
#include "level/world/GameManager.h"
#include "world/LevelView.h"

namespace level {

void SodaModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&SodaModule::_gameManager);
    fields.Private(&SodaModule::_levelView);
    fields.Private(&SodaModule::_context);
    fields.Private(&SodaModule::_config);
    ViewModule::DeclareInjectedFields(fields);
}

void SodaModule::Initialize() {
    for (SodaView* view : _view->Views()) {
        auto machine = std::make_shared<SodaController>(*view, _context);
        _levelView->AddReward(machine->Model()->Area, machine->Model()->PurchaseProgressReward);
        _gameManager->AddPlace(machine);
        _gameManager->Entities.push_back(machine);
        // Moved only here, after the last use of the local pointer; _machines is what Exit and the
        // slot search go through.
        _machines.push_back(std::move(machine));
    }
    // Without a player there is no idle event to follow, and the machines work without the drop.
    if (_gameManager->Player != nullptr)
        _subscriptions.Add(_gameManager->Player->ON_IDLE, this, &SodaModule::OnPlayerIdle);
}

void SodaModule::Exit() {
    auto& entities = _gameManager->Entities;
    for (const auto& machine : _machines) {
        machine->Dispose();
        // Takes out just this module's machines; entities added by others stay in the list.
        entities.erase(std::remove(entities.begin(), entities.end(), machine), entities.end());
    }
    _machines.clear();
}

void SodaModule::OnPlayerIdle() {
    const std::shared_ptr<ItemToiletController> slot = FindNearestSlot();
    // Nothing is fired when no slot is found in range or when the nearest one is still available.
    // Only that nearest slot is tried, so an empty machine further away has to wait until the
    // player stops closer to it.
    if (slot != nullptr && !slot->IsAvailable()) _gameManager->FirePlayerTryDropInventory(slot.get());
}

std::shared_ptr<ItemToiletController> SodaModule::FindNearestSlot() const {
    return NearestSlot(_gameManager->FindPlayerPosition(), _config->ToiletItemRadius, [&](const auto& visit) {
        // A machine not yet bought has no cans to want.
        for (const auto& machine : _machines)
            if (machine->IsOpen()) visit(machine->Slot());
    });
}

}  // namespace level
