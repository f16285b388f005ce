#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/StateManager.h"
#include "level/entity/EntityController.h"
#include "level/entity/PlaceOf.h"
#include "level/soda/SodaModel.h"
#include "level/soda/SodaStates.h"

namespace core {
class Context;
}

namespace level {

class GameManager;
class ItemController;
class ItemToiletController;
class SodaView;

// A soda machine: bought like every place, then visited by guests leaving their rooms, who buy a
// drink each. Every drink takes a can and leaves the drink's price on the machine's pile; an empty
// machine waits, its can slot registered as a drop zone, until cans are brought to it. Its can
// slot counts the drinks sold since the last refill, as a toilet cabin counts its visits, and is
// saved the same way.
class SodaController final : public EntityController,
                             public PlaceOf<SodaController>,
                             public std::enable_shared_from_this<SodaController> {
public:
    SodaController(SodaView& view, const std::shared_ptr<core::Context>& context);
    ~SodaController() override;
    SodaController(const SodaController&) = delete;
    SodaController& operator=(const SodaController&) = delete;

    const std::shared_ptr<SodaModel>& Model() const { return _model; }
    SodaView& View() const { return *_view; }
    engine::Transform& Transform() const override { return *_transform; }
    const std::shared_ptr<ItemController>& ItemBuyUpdate() const { return _itemBuyUpdate; }
    const std::shared_ptr<ItemController>& ItemCashPile() const { return _itemCashPile; }
    const std::shared_ptr<ItemToiletController>& Slot() const { return _slot; }
    void AddOwnZones(std::vector<const ItemController*>& zones) const;
    std::shared_ptr<SodaState> CurrentState() const;

    // Cans still in the machine.
    int CansLeft() const;
    bool IsOpen() const;
    // Open, with a can for one more guest than are on their way to it: a guest may set out for it.
    bool CanServe() const { return IsOpen() && CansLeft() > _reserved; }
    // A guest on the way keeps a can for itself until it is there (Reserve), or gives up (Release).
    void Reserve() { ++_reserved; }
    void Release() { _reserved = _reserved > 0 ? _reserved - 1 : 0; }
    int Reserved() const { return _reserved; }
    // Guests standing at the machine with their drink: the can in the hand shows while there is one.
    void GuestArrived();
    void GuestLeft();
    bool IsBusy() const { return _reserved > 0 || _atMachine > 0; }

    // The machine nearest to `from` that a guest whose room is in `area` can buy from: one in the
    // lobby, which every guest crosses on the way out, or in the room's own area.
    static std::shared_ptr<SodaController> FindForGuest(const GameManager& manager, int area,
                                                        const glm::vec3& from);

    void SwitchToState(std::shared_ptr<SodaState> state);
    void Dispose();

private:
    SodaView* _view;
    engine::Transform* _transform;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::StateManager<SodaState>> _stateManager;
    std::shared_ptr<SodaModel> _model;
    std::shared_ptr<ItemToiletController> _slot;
    std::shared_ptr<ItemController> _itemBuyUpdate;
    std::shared_ptr<ItemController> _itemCashPile;
    int _reserved = 0;   // guests on the way, each with a can kept for it
    int _atMachine = 0;  // guests buying now
};

extern template class PlaceOf<SodaController>;

}  // namespace level
