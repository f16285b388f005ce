#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/StateManager.h"
#include "level/entity/EntityController.h"
#include "level/entity/PlaceOf.h"
#include "level/toilet/ToiletModel.h"
#include "level/toilet/ToiletStates.h"

namespace core {
class Context;
}

namespace level {

class ItemController;
class ItemToiletController;
class LineController;
class ToiletView;

// A block of toilet cabins: bought like every place, then visited by guests leaving their rooms.
// Each cabin takes a number of visits before it runs out of paper and waits for a refill; guests
// finding every cabin taken wait in the toilet's line.
class ToiletController final : public EntityController,
                               public PlaceOf<ToiletController>,
                               public std::enable_shared_from_this<ToiletController> {
public:
    // A cabin and whether it is free: it has paper and no guest is on the way to it or inside.
    using CabineEntry = std::pair<std::shared_ptr<ItemToiletController>, bool>;

    // Builds the toilet, its cabins (with their saved visits), zones and line, and enters its
    // initial state.
    ToiletController(ToiletView& view, const std::shared_ptr<core::Context>& context);
    // A toilet with a position, a model and free cabins only: no scene view, zones, line or states
    // (registry queries, guests' states).
    ToiletController(engine::Transform& transform, std::shared_ptr<ToiletModel> model,
                     const std::vector<std::shared_ptr<ItemToiletController>>& cabins = {});
    ~ToiletController() override;
    ToiletController(const ToiletController&) = delete;
    ToiletController& operator=(const ToiletController&) = delete;

    const std::shared_ptr<ToiletModel>& Model() const { return _model; }
    ToiletView& View() const { return *_view; }
    engine::Transform& Transform() const override { return *_transform; }
    // The cabins.
    void AddOwnZones(std::vector<const ItemController*>& zones) const;
    // The cabins in creation order with their free flags.
    const std::vector<CabineEntry>& CabinesMap() const { return _cabinesMap; }
    const std::shared_ptr<ItemController>& ItemBuyUpdate() const { return _itemBuyUpdate; }
    const std::shared_ptr<ItemController>& ItemCashPile() const { return _itemCashPile; }
    LineController& Line() const { return *_line; }
    // The current state; none after Dispose or for a toilet without a scene.
    std::shared_ptr<ToiletState> CurrentState() const;

    int GetTotalReward() const { return _model->PurchaseProgressReward; }
    // The first free cabin, in creation order; none when every cabin is taken or out of paper.
    std::shared_ptr<ItemToiletController> GetAvailableCabine() const;
    bool IsCabineFree(const ItemToiletController& cabin) const;
    // A guest sets out for the cabin (false), or the cabin is free again (true). A cabin of another
    // toilet is a programming error (std::invalid_argument).
    void SetCabineFree(const ItemToiletController& cabin, bool free);

    void SwitchToState(std::shared_ptr<ToiletState> state);
    // Leaves the current state (its exit runs), lets the waiting guests go and the toilet's services.
    void Dispose();

private:
    const CabineEntry& Entry(const ItemToiletController& cabin) const;

    ToiletView* _view = nullptr;
    engine::Transform* _transform;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::StateManager<ToiletState>> _stateManager;
    std::shared_ptr<ToiletModel> _model;
    std::vector<CabineEntry> _cabinesMap;
    std::shared_ptr<ItemController> _itemBuyUpdate;
    std::shared_ptr<ItemController> _itemCashPile;
    std::unique_ptr<LineController> _line;
};

extern template class PlaceOf<ToiletController>;

}  // namespace level
