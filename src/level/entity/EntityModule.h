#pragma once

#include <memory>
#include <vector>

#include "core/BehaviourComponent.h"
#include "world/Module.h"

namespace core {
class Context;
}
namespace game {
class LevelView;
}  // namespace game

namespace level {
class GameManager;

class AreaView;
class CleanerController;
class CleanerView;
class ElevatorView;
class RoomView;

// On the hotel scene's root: the active areas, rooms, elevators and cleaners of the hotel, in scene
// order, gathered when the scene is created (inactive places are not part of the game).
class EntityModuleView : public core::BehaviourComponent {
public:
    const std::vector<AreaView*>& AreaViews() const { return _areaViews; }
    const std::vector<RoomView*>& RoomViews() const { return _roomViews; }
    const std::vector<CleanerView*>& CleanerViews() const { return _cleanerViews; }
    const std::vector<ElevatorView*>& ElevatorViews() const { return _elevatorViews; }

protected:
    void Awake() override;

private:
    std::vector<AreaView*> _areaViews;
    std::vector<RoomView*> _roomViews;
    std::vector<CleanerView*> _cleanerViews;
    std::vector<ElevatorView*> _elevatorViews;
};

// Builds the areas, rooms, the elevator and the cleaners of one hotel visit, registers the places
// with the world and the level table, and takes them down again when the visit ends. Cleaners are
// not places of the world: the module keeps them.
class EntityModule : public game::ViewModule<EntityModuleView> {
public:
    explicit EntityModule(EntityModuleView& view) : ViewModule(view) {}

    void Initialize() override;
    void Exit() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

    const std::vector<std::shared_ptr<CleanerController>>& Cleaners() const { return _cleaners; }

private:
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<game::LevelView> _levelView;
    std::vector<std::shared_ptr<CleanerController>> _cleaners;
};

}  // namespace level
