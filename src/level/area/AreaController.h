#pragma once

#include <memory>

#include "config/AreaConfig.h"
#include "core/StateManager.h"
#include "level/area/AreaModel.h"
#include "level/area/AreaStates.h"
#include "level/entity/PlaceOf.h"

namespace core {
class Context;
}

namespace level {

class AreaView;
class ItemController;

// A floor section of the hotel that opens by hotel level. It enters no state by itself: the
// entity module starts every area once all of them exist, since an area looks at its neighbours.
class AreaController final : public PlaceOf<AreaController> {
public:
    AreaController(AreaView& view, const std::shared_ptr<core::Context>& context);
    // An area known only by its configuration, with no scene, model or states (registry queries).
    explicit AreaController(std::shared_ptr<const config::AreaConfig> config);
    ~AreaController();
    AreaController(const AreaController&) = delete;
    AreaController& operator=(const AreaController&) = delete;

    // Whether `area` exists and is bought: what places and staff of an area wait for.
    static bool IsBought(const AreaController* area);

    const config::AreaConfig& Config() const { return *_config; }
    const std::shared_ptr<AreaModel>& Model() const { return _model; }
    AreaView& View() const { return *_view; }
    const std::shared_ptr<ItemController>& ItemBuyUpdate() const { return _itemBuyUpdate; }
    // The current state, or none before the area is started and after Dispose.
    std::shared_ptr<AreaState> CurrentState() const;

    void SwitchToState(std::shared_ptr<AreaState> state);
    // Leaves the current state (its exit runs) and lets go of the area's services.
    void Dispose();

    static bool IsPurchasable(int lvl, int targetLvl) { return lvl >= targetLvl; }

private:
    std::shared_ptr<const config::AreaConfig> _config;
    AreaView* _view = nullptr;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::StateManager<AreaState>> _stateManager;
    std::shared_ptr<AreaModel> _model;
    std::shared_ptr<ItemController> _itemBuyUpdate;
};

extern template class PlaceOf<AreaController>;

}  // namespace level
