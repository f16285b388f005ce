/*
 * Builds the elevator from its view and the saved game, then hands control to its states. The
 * constructor creates a child context for injection, restores level, purchase flag and payments
 * into the model, and makes the two zones that the states register and release. Dispose ends the
 * state and drops the context.
 */
#include "level/elevator/ElevatorController.h"

#include <stdexcept>
#include "level/entity/PlaceOfImpl.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Injector.h"
#include "engine/scene/GameObject.h"
#include "level/elevator/ElevatorView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemController.h"
#include "level/item/ItemView.h"
#include "level/world/GameManager.h"
#include "world/LevelView.h"

namespace level {

template class PlaceOf<ElevatorController>;

ElevatorController::ElevatorController(ElevatorView& view, const std::shared_ptr<core::Context>& context,
                                       int sceneCount)
    : _view(&view), _sceneCount(sceneCount) {
    if (view.Config() == nullptr)
        throw std::logic_error("elevator \"" + view.GetGameObject().Path() + "\" has no _config");
    // The states get their _elevator from this child context. The controller is installed unowned,
    // so the context does not keep it alive or delete it.
    _context = std::make_shared<core::Context>(context);
    _context->Install(core::Unowned(this));
    auto injector = std::make_shared<core::Injector>(_context);
    _context->Install(injector);
    _stateManager = std::make_shared<core::StateManager<ElevatorState>>();
    _stateManager->SetIsSendLogs(false);
    injector->Inject(_stateManager);

    auto manager = _context->Get<GameManager>();
    const auto gameConfig = _context->Get<config::GameConfig>();
    const auto levelView = _context->Get<game::LevelView>();
    config::GameModel& gameModel = *manager->Model;
    const int hotel = gameModel.Hotel;
    // Numbered by the hotel it opens: the first hotel's elevator is Hotel1Elevator2.
    const std::string id = config::GameModel::GenerateEntityID(hotel, view.Type(), hotel + 1);
    view.GetGameObject().SetName(id);
    // The id is the key for the saved values, so it must be formed the same way on every start or
    // the purchase and the cash are not found again.
    _model = std::make_shared<ElevatorModel>(id, gameModel.LoadPlaceLvl(id), view.Type(), *view.Config(),
                                             hotel + 1, levelView->MaxLevels());
    _model->SetPurchased(gameModel.LoadPlaceIsPurchased(id));
    _model->Cash = gameModel.LoadPlaceCash(id);
    // Cash paid towards the elevator stays paid across a restart, as on every other place.
    PlacePayment::RestoreOwed(gameModel, *_model);
    view.HudView().SetModel(_model);

    ItemView& showHud = view.ShowHudItemView();
    // The zones are only created here. They enter the manager's registry when a state registers
    // them.
    _showHudItem = std::make_shared<ItemController>(showHud.GetTransform(), gameConfig->ElevatorItemRadius,
                                                    showHud.Type());
    _showHudItem->Area = _model->Area;
    ItemView& buy = view.ItemBuyUpdateView();
    _buyUpdateItem =
        std::make_shared<ItemController>(buy.GetTransform(), gameConfig->BuyUpdateRadius, buy.Type());
    _buyUpdateItem->Area = _model->Area;

    // This comes last because the first state reads the model at once and the states after it use
    // the label and the zones.
    SwitchToState(std::make_shared<ElevatorInitializeState>());
}

ElevatorController::~ElevatorController() = default;

std::shared_ptr<ElevatorState> ElevatorController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void ElevatorController::SwitchToState(std::shared_ptr<ElevatorState> state) {
    _stateManager->SwitchToState(std::move(state));
}

// Leaving the state takes its zones out of the registry and ends its subscriptions.
void ElevatorController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
    // The child context holds the hotel's services, which hold this elevator: let go of them.
    _context.reset();
}

}  // namespace level
