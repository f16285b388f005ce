#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/Context.h"
#include "core/StateManager.h"
#include "level/entity/OwnStates.h"
#include "level/entity/StaffPayment.h"

namespace engine {
class ParticleBurst;
class Transform;
}  // namespace engine

namespace level {

class AreaController;
class EntityModel;
class EntityWithHudView;
class ItemController;

// The steps of building a member of staff that do not depend on its kind.
namespace staff {

// The saved identifier of the view's kind and number (the view's object takes it as its name),
// and the level and purchase saved under it.
struct SavedRecord {
    std::string id;
    int lvl = 0;
    bool purchased = false;
};
SavedRecord ReadSaved(const core::Context& context, EntityWithHudView& view, int number);

// Restores what is still owed on the model, binds the label to it and makes the buy zone.
std::shared_ptr<ItemController> BindModel(const core::Context& context, EntityWithHudView& view,
                                          const std::shared_ptr<EntityModel>& model);

// The area of the given number, looked up once: none when there is no such area (logged).
std::shared_ptr<AreaController> FindArea(const core::Context& context, int area);

StaffSeat MakeSeat(const core::Context& context, EntityModel& model,
                   const std::shared_ptr<ItemController>& zone, EntityHudView& hud, engine::Transform& unit,
                   engine::ParticleBurst* particles);

}  // namespace staff

// What a cleaner and a loader are both built of: a child context holding the controller (unowned,
// so that its states get it injected) and an injector, a state manager, the model read from the
// record and the save, the buy zone, and the area of its record.
template <class TModel, class TState>
class StaffMember final {
public:
    template <class TController, class TView>
    StaffMember(TController* controller, TView& view, const std::shared_ptr<core::Context>& parent) {
        _stateManager = MakeOwnStates<TState>(controller, _context, parent);

        const staff::SavedRecord saved = staff::ReadSaved(*_context, view, view.Config().Number);
        _model = std::make_shared<TModel>(saved.id, saved.lvl, view.Type(), view.Config());
        _model->SetPurchased(saved.purchased);
        _itemBuyUpdate = staff::BindModel(*_context, view, _model);
        _area = staff::FindArea(*_context, _model->Area);
    }
    StaffMember(const StaffMember&) = delete;
    StaffMember& operator=(const StaffMember&) = delete;

    const std::shared_ptr<TModel>& Model() const { return _model; }
    const std::shared_ptr<ItemController>& ItemBuyUpdate() const { return _itemBuyUpdate; }
    const std::shared_ptr<AreaController>& Area() const { return _area; }

    StaffSeat Seat(EntityHudView& hud, engine::Transform& unit, engine::ParticleBurst* particles) const {
        return staff::MakeSeat(*_context, *_model, _itemBuyUpdate, hud, unit, particles);
    }

    std::shared_ptr<TState> Current() const { return _stateManager ? _stateManager->Current() : nullptr; }
    void SwitchToState(std::shared_ptr<TState> state) { _stateManager->SwitchToState(std::move(state)); }
    // Leaves the current state (its exit runs).
    void Dispose() {
        _stateManager->Dispose();
        // The child context holds the hotel's services, which outlive this visit's staff.
        _context.reset();
    }

private:
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::StateManager<TState>> _stateManager;
    std::shared_ptr<TModel> _model;
    std::shared_ptr<ItemController> _itemBuyUpdate;
    std::shared_ptr<AreaController> _area;
};

}  // namespace level
