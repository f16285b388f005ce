#pragma once

#include <memory>
#include <vector>

#include "core/StateManager.h"
#include "level/entity/EntityController.h"
#include "level/entity/PlaceOf.h"
#include "level/room/RoomModel.h"
#include "level/room/RoomStates.h"

namespace core {
class Context;
}

namespace level {

class ItemController;
class ItemRoomController;
class RoomView;

// A guest room: bought like every place, then available, occupied and used in turn.
class RoomController final : public EntityController, public PlaceOf<RoomController> {
public:
    // Builds the room from its view and enters its initial state.
    RoomController(RoomView& view, const std::shared_ptr<core::Context>& context);
    // A room with only a position: no scene view, model or states (registry queries).
    explicit RoomController(engine::Transform& transform);
    ~RoomController() override;
    RoomController(const RoomController&) = delete;
    RoomController& operator=(const RoomController&) = delete;

    bool IsAvailable = false;  // clean and not reserved

    const std::shared_ptr<RoomModel>& Model() const { return _model; }
    RoomView& View() const { return *_view; }
    const std::vector<std::shared_ptr<ItemRoomController>>& Items() const { return _items; }
    const std::shared_ptr<ItemController>& ItemCashPile() const { return _itemCashPile; }
    const std::shared_ptr<ItemController>& ItemBuyUpdate() const { return _itemBuyUpdate; }
    engine::Transform& Transform() const override { return *_transform; }
    // The furniture to clean.
    void AddOwnZones(std::vector<const ItemController*>& zones) const;
    // The current state; none after Dispose.
    std::shared_ptr<RoomState> CurrentState() const;

    // Every progress point the room can ever give: its purchase and all of its upgrades.
    int GetTotalReward() const;

    void SwitchToState(std::shared_ptr<RoomState> state);
    // Leaves the current state (its exit runs) and lets go of the room's services.
    void Dispose();

private:
    RoomView* _view = nullptr;
    engine::Transform* _transform;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::StateManager<RoomState>> _stateManager;
    std::shared_ptr<RoomModel> _model;
    std::vector<std::shared_ptr<ItemRoomController>> _items;
    std::shared_ptr<ItemController> _itemCashPile;
    std::shared_ptr<ItemController> _itemBuyUpdate;
};

extern template class PlaceOf<RoomController>;

}  // namespace level
