#include "level/toilet/ToiletModule.h"

#include <limits>

#include <glm/geometric.hpp>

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

void ToiletModuleView::Awake() {
    _toiletViews = GetGameObject().GetComponentsInChildren<ToiletView>();
}

void ToiletModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&ToiletModule::_gameManager);
    fields.Private(&ToiletModule::_levelView);
    fields.Private(&ToiletModule::_context);
    fields.Private(&ToiletModule::_config);
    ViewModule::DeclareInjectedFields(fields);
}

void ToiletModule::Initialize() {
    for (ToiletView* view : _view->ToiletViews()) {
        auto toilet = std::make_shared<ToiletController>(*view, _context);
        _levelView->AddReward(toilet->Model()->Area, toilet->GetTotalReward());
        _gameManager->Toilets.push_back(toilet);
        _gameManager->Entities.push_back(toilet);
    }
    if (_gameManager->Player != nullptr)
        _subscriptions.Add(_gameManager->Player->ON_IDLE, this, &ToiletModule::OnPlayerIdle);
}

void ToiletModule::Exit() {
    for (const auto& toilet : _gameManager->Toilets) toilet->Dispose();
    _gameManager->Toilets.clear();
}

void ToiletModule::OnPlayerIdle() {
    const std::shared_ptr<ItemToiletController> cabin = FindNearestCabine();
    if (cabin != nullptr && !cabin->IsAvailable()) _gameManager->FirePlayerTryDropInventory(cabin.get());
}

std::shared_ptr<ItemToiletController> ToiletModule::FindNearestCabine() const {
    const std::optional<glm::vec3> player = _gameManager->FindPlayerPosition();
    if (!player) return nullptr;
    const glm::vec2 at(player->x, player->z);
    std::shared_ptr<ItemToiletController> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& toilet : _gameManager->Toilets) {
        for (const auto& [cabin, free] : toilet->CabinesMap()) {
            const glm::vec3 position = cabin->View().Position();
            const float distance = glm::distance(glm::vec2(position.x, position.z), at);
            if (distance <= _config->ToiletItemRadius && distance < best) {
                best = distance;
                nearest = cabin;
            }
        }
    }
    return nearest;
}

}  // namespace level
