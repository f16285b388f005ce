#pragma once

#include <memory>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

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

// The controller side both kinds share, over the controller class `TBase` the kind builds on: the
// view and its figure, the home spot, the staff member, and the state calls.
template <class TBase, class TView, class TFigure, class TModel, class TState>
class StaffControllerOf : public TBase {
public:
    StaffControllerOf(const StaffControllerOf&) = delete;
    StaffControllerOf& operator=(const StaffControllerOf&) = delete;

    TView& View() const { return *_view; }
    TFigure& UnitView() const { return *_unitView; }
    const std::shared_ptr<TModel>& Model() const { return _staff.Model(); }
    const std::shared_ptr<ItemController>& ItemBuyUpdate() const { return _staff.ItemBuyUpdate(); }
    const glm::vec3& InitialPosition() const { return _initialPosition; }
    // The area of the member's record, looked up once; none when no area has its number (logged).
    const std::shared_ptr<AreaController>& PurchaseArea() const { return _staff.Area(); }
    StaffSeat Seat() const {
        return _staff.Seat(_view->HudView(), _unitView->GetTransform(), _unitView->_particles);
    }
    std::shared_ptr<TState> Current() const { return _staff.Current(); }
    void SwitchToState(std::shared_ptr<TState> state) { _staff.SwitchToState(std::move(state)); }
    // Leaves the current state (its exit runs).
    void Dispose() { _staff.Dispose(); }

protected:
    // `self` is the kind's controller under construction, which its states get injected.
    template <class TController>
    StaffControllerOf(TController* self, TView& view, const std::shared_ptr<core::Context>& context)
        : _view(&view),
          _unitView(&view.UnitView()),
          _initialPosition(view.UnitView().Position()),
          _staff(self, view, context) {}

private:
    TView* _view;
    TFigure* _unitView;
    glm::vec3 _initialPosition;
    StaffMember<TModel, TState> _staff;
};

}  // namespace level
