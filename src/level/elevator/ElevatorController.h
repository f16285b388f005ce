#pragma once

#include <memory>

#include "core/StateManager.h"
#include "level/elevator/ElevatorModel.h"
#include "level/elevator/ElevatorStates.h"
#include "level/entity/PlaceOf.h"

namespace core {
class Context;
}

namespace level {

class AreaController;
class ElevatorView;
class ItemController;

// The hotel's door to the next one: hidden until its area is bought, locked until the hotel's last
// level, then bought like any place; bought, it opens for the player and leads to the hotels panel.
class ElevatorController final : public PlaceOf<ElevatorController> {
public:
    // sceneCount is the number of scenes in the build: the next hotel must be one of them.
    ElevatorController(ElevatorView& view, const std::shared_ptr<core::Context>& context, int sceneCount);
    ~ElevatorController();
    ElevatorController(const ElevatorController&) = delete;
    ElevatorController& operator=(const ElevatorController&) = delete;

    const std::shared_ptr<ElevatorModel>& Model() const { return _model; }
    ElevatorView& View() const { return *_view; }
    const std::shared_ptr<ItemController>& ShowHudItem() const { return _showHudItem; }
    const std::shared_ptr<ItemController>& BuyUpdateItem() const { return _buyUpdateItem; }
    // The zone that opens the hotels panel.
    void AddOwnZones(std::vector<const ItemController*>& zones) const {
        if (_showHudItem) zones.push_back(_showHudItem.get());
    }
    int SceneCount() const { return _sceneCount; }
    // The current state, or none after Dispose.
    std::shared_ptr<ElevatorState> CurrentState() const;

    std::shared_ptr<AreaController> Area;  // settable; the game itself neither sets nor reads it

    void SwitchToState(std::shared_ptr<ElevatorState> state);
    // Leaves the current state (its exit runs) and lets go of the hotel's services.
    void Dispose();

    static bool IsPurchasable(int lvl, int targetLvl) { return lvl >= targetLvl; }

private:
    ElevatorView* _view;
    int _sceneCount;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::StateManager<ElevatorState>> _stateManager;
    std::shared_ptr<ElevatorModel> _model;
    std::shared_ptr<ItemController> _showHudItem;
    std::shared_ptr<ItemController> _buyUpdateItem;
};

extern template class PlaceOf<ElevatorController>;

}  // namespace level
