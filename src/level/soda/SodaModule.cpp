#include "level/soda/SodaModule.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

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

void SodaModuleView::Awake() {
    _sodaViews = GetGameObject().GetComponentsInChildren<SodaView>();
}

void SodaModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&SodaModule::_gameManager);
    fields.Private(&SodaModule::_levelView);
    fields.Private(&SodaModule::_context);
    fields.Private(&SodaModule::_config);
    ViewModule::DeclareInjectedFields(fields);
}

void SodaModule::Initialize() {
    for (SodaView* view : _view->SodaViews()) {
        auto machine = std::make_shared<SodaController>(*view, _context);
        _levelView->AddReward(machine->Model()->Area, machine->Model()->PurchaseProgressReward);
        _gameManager->AddPlace(machine);
        _gameManager->Entities.push_back(machine);
        _machines.push_back(std::move(machine));
    }
    if (_gameManager->Player != nullptr)
        _subscriptions.Add(_gameManager->Player->ON_IDLE, this, &SodaModule::OnPlayerIdle);
}

void SodaModule::Exit() {
    auto& entities = _gameManager->Entities;
    for (const auto& machine : _machines) {
        machine->Dispose();
        entities.erase(std::remove(entities.begin(), entities.end(), machine), entities.end());
    }
    _machines.clear();
}

void SodaModule::OnPlayerIdle() {
    const std::shared_ptr<ItemToiletController> slot = FindNearestSlot();
    if (slot != nullptr && !slot->IsAvailable()) _gameManager->FirePlayerTryDropInventory(slot.get());
}

std::shared_ptr<ItemToiletController> SodaModule::FindNearestSlot() const {
    const std::optional<glm::vec3> player = _gameManager->FindPlayerPosition();
    if (!player) return nullptr;
    const glm::vec2 at(player->x, player->z);
    std::shared_ptr<ItemToiletController> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& machine : _machines) {
        // A machine not yet bought has no cans to want.
        if (!machine->IsOpen()) continue;
        const glm::vec3 position = machine->Slot()->View().Position();
        const float distance = glm::distance(glm::vec2(position.x, position.z), at);
        if (distance <= _config->ToiletItemRadius && distance < best) {
            best = distance;
            nearest = machine->Slot();
        }
    }
    return nearest;
}

}  // namespace level
