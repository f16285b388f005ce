#include "level/loader/LoaderController.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Injector.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaController.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemController.h"
#include "level/item/ItemView.h"
#include "level/loader/LoaderView.h"
#include "level/world/GameManager.h"

namespace level {

LoaderController::LoaderController(LoaderView& view, const std::shared_ptr<core::Context>& context)
    : _view(&view), _unitView(&view.UnitView()), _initialPosition(view.UnitView().Position()) {
    _context = std::make_shared<core::Context>(context);
    _context->Install(core::Unowned(this));
    auto injector = std::make_shared<core::Injector>(_context);
    _context->Install(injector);
    _stateManager = std::make_shared<core::StateManager<LoaderState>>();
    _stateManager->SetIsSendLogs(false);
    injector->Inject(_stateManager);

    auto manager = _context->Get<GameManager>();
    const auto gameConfig = _context->Get<config::GameConfig>();
    config::GameModel& gameModel = *manager->Model;
    const config::LoaderConfig& config = view.Config();
    const std::string id = config::GameModel::GenerateEntityID(gameModel.Hotel, view.Type(), config.Number);
    view.GetGameObject().SetName(id);
    _model = std::make_shared<LoaderModel>(id, gameModel.LoadPlaceLvl(id), view.Type(), config);
    _model->SetPurchased(gameModel.LoadPlaceIsPurchased(id));
    PlacePayment::RestoreOwed(gameModel, *_model);
    view.HudView().SetModel(_model);
    ItemView& buy = view.ItemBuyUpdateView();
    _itemBuyUpdate =
        std::make_shared<ItemController>(buy.GetTransform(), gameConfig->BuyUpdateRadius, buy.Type());
    _itemBuyUpdate->Area = _model->Area;
    // Looked up once: a missing area is logged once, and the loader then stays hidden.
    _area = manager->FindArea(_model->Area);
}

LoaderController::~LoaderController() = default;

StaffSeat LoaderController::Seat() const {
    return StaffSeat{*_context->Get<GameManager>(),
                     *_context,
                     *_model,
                     _itemBuyUpdate,
                     _view->HudView(),
                     _unitView->GetTransform(),
                     _unitView->_particles};
}

std::shared_ptr<LoaderState> LoaderController::Current() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

engine::Transform* LoaderController::InventoryHolder() const {
    return _unitView->InventoryHolder() != nullptr ? _unitView->InventoryHolder()
                                                   : &_unitView->GetTransform();
}

config::InventoryType LoaderController::TargetInventory() const {
    return _view->TargetInventory();
}

void LoaderController::SwitchToState(std::shared_ptr<LoaderState> state) {
    _stateManager->SwitchToState(std::move(state));
}

void LoaderController::InitializeStaff() {
    SwitchToState(std::make_shared<LoaderInitializeState>());
}

void LoaderController::Dispose() {
    _stateManager->Dispose();
    // The child context holds the hotel's services, which outlive this visit's loaders.
    _context.reset();
}

void LoaderController::WalkToItem(const glm::vec3& position) {
    SwitchToState(std::make_shared<LoaderWalkToItemState>(position));
}

void LoaderController::WalkHome() {
    SwitchToState(std::make_shared<LoaderWalkHomeState>(_initialPosition));
}

void LoaderController::ArrivedToUtility() {
    SwitchToState(std::make_shared<LoaderArrivedToUtilityState>());
}

void LoaderController::Idle() {
    SwitchToState(std::make_shared<LoaderIdleState>());
}

void LoaderController::ReadyToPurchase() {
    SwitchToState(std::make_shared<LoaderReadyToPurchaseState>());
}

void LoaderController::WalkToUtility(const glm::vec3& position) {
    SwitchToState(std::make_shared<LoaderWalkToUtilityState>(position));
}

void LoaderController::Hidden() {
    SwitchToState(std::make_shared<LoaderHiddenState>());
}

}  // namespace level
