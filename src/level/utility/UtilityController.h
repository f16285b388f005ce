#pragma once

#include <map>
#include <memory>

#include "config/InventoryType.h"
#include "level/entity/EntityController.h"
#include "level/utility/UtilityModel.h"

namespace core {
class Context;
template <class T>
class StateManager;
}  // namespace core

namespace level {

class ItemUtilityView;
class UtilityState;
class UtilityView;

// The utility room of a hotel: its opening by area and progress, and its shelves by the kind of
// goods they give or take (the discard point is listed under InventoryType::None).
class UtilityController final : public EntityController {
public:
    // Throws engine::ContentError when two items of the view deal in the same kind of goods.
    UtilityController(UtilityView& view, const std::shared_ptr<core::Context>& context);
    ~UtilityController();
    UtilityController(const UtilityController&) = delete;
    UtilityController& operator=(const UtilityController&) = delete;

    const std::shared_ptr<UtilityModel>& Model() const { return _model; }
    UtilityView& View() const { return *_view; }
    engine::Transform& Transform() const override;
    const std::map<config::InventoryType, ItemUtilityView*>& ItemsMap() const { return _itemsMap; }
    // The shelf or discard point for type; nullptr when the room has none.
    ItemUtilityView* Item(config::InventoryType type) const;
    std::shared_ptr<UtilityState> CurrentState() const;

    void SwitchToState(std::shared_ptr<UtilityState> state);
    void Dispose();

private:
    UtilityView* _view;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::StateManager<UtilityState>> _stateManager;
    std::shared_ptr<UtilityModel> _model;
    std::map<config::InventoryType, ItemUtilityView*> _itemsMap;
};

}  // namespace level
