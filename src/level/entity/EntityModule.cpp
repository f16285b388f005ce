/*
 * Builds the controllers of one hotel visit from the views found under the scene root, and
 * disposes of them when the visit ends. EntityModuleView::Awake gathers the views, then Initialize
 * creates areas, rooms, the elevator and cleaners in that order. Areas, rooms and the elevator are
 * handed to the shared GameManager, so Exit must empty it again or the next visit would find old
 * entries there.
 */
#include "level/entity/EntityModule.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Context.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/content/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaController.h"
#include "level/area/AreaView.h"
#include "level/cleaner/CleanerController.h"
#include "level/cleaner/CleanerView.h"
#include "level/elevator/ElevatorController.h"
#include "level/elevator/ElevatorView.h"
#include "level/room/RoomController.h"
#include "level/room/RoomView.h"
#include "level/world/GameManager.h"
#include "world/LevelView.h"

namespace level {

// The lists are taken once, so a place added under the root later is not picked up.
void EntityModuleView::Awake() {
    _areaViews = GetGameObject().GetComponentsInChildren<AreaView>();
    _roomViews = GetGameObject().GetComponentsInChildren<RoomView>();
    _cleanerViews = GetGameObject().GetComponentsInChildren<CleanerView>();
    _elevatorViews = GetGameObject().GetComponentsInChildren<ElevatorView>();
}

// Initialize uses all three of these pointers, so injection has to come before it.
void EntityModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&EntityModule::_context);
    fields.Private(&EntityModule::_gameManager);
    fields.Private(&EntityModule::_levelView);
    ViewModule::DeclareInjectedFields(fields);
}

void EntityModule::Initialize() {
    // AreasMap is keyed by opening level; this list keeps the areas in scene order for the second
    // pass below.
    std::vector<std::shared_ptr<AreaController>> areas;
    for (AreaView* view : _view->AreaViews()) {
        auto area = std::make_shared<AreaController>(*view, _context);
        const config::AreaConfig& config = area->Config();
        // emplace refuses a key that is already present, so two areas with the same TargetLvl end
        // in the exception instead of one replacing the other.
        if (!_gameManager->AreasMap.emplace(config.TargetLvl, area).second) {
            // The refused area is not in AreasMap, so Exit would never reach it to dispose of it.
            area->Dispose();
            throw std::invalid_argument("area " + std::to_string(config.Number) + " (\"" +
                                        view->GetGameObject().Path() + "\") opens at level " +
                                        std::to_string(config.TargetLvl) + ", as another area does");
        }
        _levelView->AddLvl(config.Number);
        areas.push_back(area);
    }
    // Areas look at their neighbours when they start, so every area exists first.
    for (const auto& area : areas) area->SwitchToState(std::make_shared<AreaInitializeState>());

    // Runs after the area loop, so AddLvl has been called for the areas before any room adds its
    // reward.
    for (RoomView* view : _view->RoomViews()) {
        auto room = std::make_shared<RoomController>(*view, _context);
        _levelView->AddReward(room->Model()->Area, room->GetTotalReward());
        _gameManager->Rooms.push_back(room);
        _gameManager->Entities.push_back(room);
    }

    // One elevator per hotel: a second one is not part of the game.
    const std::vector<ElevatorView*>& elevators = _view->ElevatorViews();
    // Starts at 1 to keep the first elevator in scene order; with none or one the loop does
    // nothing.
    for (size_t i = 1; i < elevators.size(); ++i)
        elevators[i]->GetEngine().Destroy(elevators[i]->GetGameObject());
    if (!elevators.empty()) {
        const int sceneCount = elevators.front()->GetEngine().GetPlatform().scenes.SceneCount();
        _gameManager->Elevator =
            std::make_shared<ElevatorController>(*elevators.front(), _context, sceneCount);
    }

    for (CleanerView* view : _view->CleanerViews())
        _cleaners.push_back(std::make_shared<CleanerController>(*view, _context));
}

void EntityModule::Exit() {
    for (const auto& [lvl, area] : _gameManager->AreasMap) area->Dispose();
    _gameManager->AreasMap.clear();
    for (const auto& room : _gameManager->Rooms) room->Dispose();
    _gameManager->Rooms.clear();
    for (const auto& cleaner : _cleaners) cleaner->Dispose();
    _cleaners.clear();
    if (_gameManager->Elevator) {
        _gameManager->Elevator->Dispose();
        _gameManager->Elevator.reset();
    }
    // Entities shares its rooms with the Rooms list, which has already disposed of them, so here
    // the references are only dropped.
    _gameManager->Entities.clear();
}

}  // namespace level
