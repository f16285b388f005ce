/*
 * Builds one area from its scene view: a child context with its own injector and state manager, a
 * model restored from the save, and the buy zone. The constructor enters no state; later switches
 * go through SwitchToState. An area made from a config alone has no view, model or state manager,
 * so CurrentState, SwitchToState, Dispose and IsBought check for what may be absent.
 */
#include "level/area/AreaController.h"

#include <stdexcept>
#include "level/entity/PlaceOfImpl.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Injector.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemController.h"
#include "level/item/ItemView.h"
#include "level/world/GameManager.h"

namespace level {

// Pairs with the extern template in the header: the members of PlaceOf<AreaController> are
// generated here and other files link to them.
template class PlaceOf<AreaController>;

AreaController::AreaController(AreaView& view, const std::shared_ptr<core::Context>& context)
    : _config(view.ConfigAsset()), _view(&view) {
    if (_config == nullptr)
        throw std::logic_error("area \"" + view.GetGameObject().Path() + "\" has no _config");
    _context = std::make_shared<core::Context>(context);
    // Unowned, because the area holds the context: an owning pointer would close a cycle and keep
    // both alive.
    _context->Install(core::Unowned(this));
    auto injector = std::make_shared<core::Injector>(_context);
    _context->Install(injector);
    _stateManager = std::make_shared<core::StateManager<AreaState>>();
    _stateManager->SetIsSendLogs(false);
    injector->Inject(_stateManager);

    auto manager = _context->Get<GameManager>();
    const auto gameConfig = _context->Get<config::GameConfig>();
    config::GameModel& gameModel = *manager->Model;
    // This id is the key for the level and purchase flag loaded below, so it has to exist before
    // the model.
    const std::string id = config::GameModel::GenerateEntityID(gameModel.Hotel, view.Type(), _config->Number);
    view.GetGameObject().SetName(id);
    _model = std::make_shared<AreaModel>(id, gameModel.LoadPlaceLvl(id), view.Type(), *_config);
    _model->SetPurchased(gameModel.LoadPlaceIsPurchased(id));
    PlacePayment::RestoreOwed(gameModel, *_model);
    // Comes after SetPurchased and RestoreOwed, so the label is handed a model that already
    // carries its saved state.
    view.HudView().SetModel(_model);

    ItemView& buyView = view.ItemBuyUpdateView();
    _itemBuyUpdate =
        std::make_shared<ItemController>(buyView.GetTransform(), gameConfig->BuyUpdateRadius, buyView.Type());
}

AreaController::AreaController(std::shared_ptr<const config::AreaConfig> config)
    : _config(std::move(config)) {}

AreaController::~AreaController() = default;

std::shared_ptr<AreaState> AreaController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void AreaController::SwitchToState(std::shared_ptr<AreaState> state) {
    if (_stateManager == nullptr)
        throw std::logic_error("area " + std::to_string(Config().Number) + " has no scene");
    _stateManager->SwitchToState(std::move(state));
}

void AreaController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
    // The child context holds the hotel's services, which hold this area: let go of them.
    _context.reset();
}

bool AreaController::IsBought(const AreaController* area) {
    // A missing area and one without a model both count as not bought.
    return area != nullptr && area->Model() != nullptr && area->Model()->IsPurchased();
}

}  // namespace level
