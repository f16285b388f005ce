/*
 * Joins the reception's scene view to its model, desks, two extra zones and queue, and puts a
 * state manager in charge of its behaviour. Callers reach the parts through the accessors and
 * change behaviour by passing a new state to SwitchToState. Teardown is explicit:
 * ReceptionModule::Exit calls Dispose before it lets go of its pointer.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/StateManager.h"
#include "level/entity/EntityController.h"
#include "level/entity/PlaceOf.h"
#include "level/reception/ReceptionStates.h"

namespace core {
class Context;
}

namespace level {

class ItemController;
class ItemReceptionController;
class LineController;
class ReceptionModel;
class ReceptionView;

// The reception: its model, the desks, the pile and buy zones, and the guests' queue.
class ReceptionController : public EntityController, public PlaceOf<ReceptionController> {
public:
    ReceptionController(ReceptionView& view, const std::shared_ptr<core::Context>& context);
    ~ReceptionController() override;
    ReceptionController(const ReceptionController&) = delete;
    ReceptionController& operator=(const ReceptionController&) = delete;

    const std::shared_ptr<ReceptionModel>& Model() const { return _model; }
    // Dereferences a plain pointer without a check, so the view has to outlive this controller.
    ReceptionView& View() const { return *_view; }
    // The desks, in the order of the view's desk views.
    const std::vector<std::shared_ptr<ItemReceptionController>>& Items() const { return _items; }
    const std::shared_ptr<ItemController>& ItemCashPile() const { return _itemCashPile; }
    const std::shared_ptr<ItemController>& ItemBuyUpdate() const { return _itemBuyUpdate; }
    // The queue is owned here alone, so the reference must not be kept beyond the controller's
    // life.
    LineController& Line() const { return *_line; }
    engine::Transform& Transform() const override;
    // The desks.
    void AddOwnZones(std::vector<const ItemController*>& zones) const;

    // Returned by value, so the caller's copy keeps the state object alive even if a switch
    // replaces it meanwhile.
    std::shared_ptr<ReceptionState> CurrentState() const { return _stateManager->Current(); }
    void SwitchToState(std::shared_ptr<ReceptionState> state) {
        _stateManager->SwitchToState(std::move(state));
    }
    void Dispose();

private:
    ReceptionView* _view;
    std::shared_ptr<ReceptionModel> _model;
    std::shared_ptr<core::Context> _context;  // the reception's own, a child of the given one
    std::shared_ptr<core::StateManager<ReceptionState>> _stateManager;
    std::vector<std::shared_ptr<ItemReceptionController>> _items;
    std::shared_ptr<ItemController> _itemCashPile;
    std::shared_ptr<ItemController> _itemBuyUpdate;
    std::unique_ptr<LineController> _line;
};

// Stops each including file from instantiating the template itself; one source file has to provide
// the instantiation.
extern template class PlaceOf<ReceptionController>;

}  // namespace level
