/*
 * Sets up the utility room: its own child context, a state machine, a model and a lookup from each
 * kind of goods to its shelf. The constructor does all of this in order and enters the first state
 * last. Other code then finds shelves through Item and drives the room through SwitchToState.
 */
#include "level/utility/UtilityController.h"

#include <string>

#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Injector.h"
#include "core/StateManager.h"
#include "engine/content/ContentError.h"
#include "engine/scene/GameObject.h"
#include "level/item/ItemView.h"
#include "level/utility/UtilityStates.h"
#include "level/utility/UtilityView.h"
#include "level/world/GameManager.h"

namespace level {

UtilityController::UtilityController(UtilityView& view, const std::shared_ptr<core::Context>& context)
    : _view(&view) {
    CameraAngleSign = view.Sign();
    _context = std::make_shared<core::Context>(context);
    // Unowned, because this controller holds the context and an owning entry would keep both alive
    // for good.
    _context->Install(core::Unowned(this));
    auto injector = std::make_shared<core::Injector>(_context);
    _context->Install(injector);
    _stateManager = std::make_shared<core::StateManager<UtilityState>>();
    _stateManager->SetIsSendLogs(false);
    injector->Inject(_stateManager);

    // The manager is asked of the room's own context, which was created as a child of the given
    // one.
    config::GameModel& gameModel = *_context->Get<GameManager>()->Model;
    // One id, built from the hotel, the type and number 0, names both the scene object and the
    // model.
    const std::string id = config::GameModel::GenerateEntityID(gameModel.Hotel, view.Type(), 0);
    view.GetGameObject().SetName(id);
    _model = std::make_shared<UtilityModel>(id, 0, view.Type(), view.Config());

    for (ItemUtilityView* item : view.Items()) {
        if (item == nullptr) continue;
        // emplace leaves an existing entry alone and reports false, so a second shelf for the same
        // goods stops loading instead of being silently ignored.
        if (!_itemsMap.emplace(item->Inventory(), item).second) {
            throw engine::ContentError("scene", item->GetGameObject().Path(),
                                       "a second shelf for " +
                                           std::string(config::InventoryTypeName(item->Inventory())) +
                                           " in the utility room; it has one per kind of goods");
        }
    }
    // Comes last so that the first state finds the model and the shelves ready.
    SwitchToState(std::make_shared<UtilityInitializeState>());
}

UtilityController::~UtilityController() = default;

engine::Transform& UtilityController::Transform() const {
    return _view->GetTransform();
}

// Gives null for goods that have no shelf here, so callers must check the result.
ItemUtilityView* UtilityController::Item(config::InventoryType type) const {
    const auto it = _itemsMap.find(type);
    return it == _itemsMap.end() ? nullptr : it->second;
}

std::shared_ptr<UtilityState> UtilityController::CurrentState() const {
    return _stateManager->Current();
}

void UtilityController::SwitchToState(std::shared_ptr<UtilityState> state) {
    _stateManager->SwitchToState(std::move(state));
}

void UtilityController::Dispose() {
    _stateManager->Dispose();
}

}  // namespace level
