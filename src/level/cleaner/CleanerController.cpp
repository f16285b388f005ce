#include "level/cleaner/CleanerController.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Injector.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaController.h"
#include "level/cleaner/CleanerView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemController.h"
#include "level/item/ItemView.h"
#include "level/world/GameManager.h"

namespace level {

CleanerController::CleanerController(CleanerView& view, const std::shared_ptr<core::Context>& context)
    : _view(&view), _unitView(&view.UnitView()), _initialPosition(view.UnitView().Position()) {
    _context = std::make_shared<core::Context>(context);
    _context->Install(core::Unowned(this));
    auto injector = std::make_shared<core::Injector>(_context);
    _context->Install(injector);
    _stateManager = std::make_shared<core::StateManager<CleanerState>>();
    _stateManager->SetIsSendLogs(false);
    injector->Inject(_stateManager);

    auto manager = _context->Get<GameManager>();
    const auto gameConfig = _context->Get<config::GameConfig>();
    config::GameModel& gameModel = *manager->Model;
    const config::CleanerConfig& config = view.Config();
    const std::string id = config::GameModel::GenerateEntityID(gameModel.Hotel, view.Type(), config.Number);
    view.GetGameObject().SetName(id);
    _model = std::make_shared<CleanerModel>(id, gameModel.LoadPlaceLvl(id), view.Type(), config);
    _model->SetPurchased(gameModel.LoadPlaceIsPurchased(id));
    PlacePayment::RestoreOwed(gameModel, *_model);
    view.HudView().SetModel(_model);
    ItemView& buy = view.ItemBuyUpdateView();
    _itemBuyUpdate =
        std::make_shared<ItemController>(buy.GetTransform(), gameConfig->BuyUpdateRadius, buy.Type());
    _itemBuyUpdate->Area = _model->Area;
    // Looked up once: a missing area is logged once, and the cleaner then stays hidden.
    _area = manager->FindArea(_model->Area);

    SwitchToState(std::make_shared<CleanerInitializeState>());
}

CleanerController::~CleanerController() = default;

engine::Transform& CleanerController::Transform() const {
    return _view->GetTransform();
}

ItemController* CleanerController::ClaimedItem() const {
    const std::shared_ptr<CleanerState> state = Current();
    if (const auto* walk = dynamic_cast<const CleanerWalkToItemState*>(state.get()))
        return walk->Item().get();
    if (const auto* clean = dynamic_cast<const CleanerCleaningState*>(state.get()))
        return clean->Item().get();
    return nullptr;
}

StaffSeat CleanerController::Seat() const {
    return StaffSeat{*_context->Get<GameManager>(),
                     *_context,
                     *_model,
                     _itemBuyUpdate,
                     _view->HudView(),
                     _unitView->GetTransform(),
                     _unitView->_particles};
}

std::shared_ptr<CleanerState> CleanerController::Current() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void CleanerController::SwitchToState(std::shared_ptr<CleanerState> state) {
    _stateManager->SwitchToState(std::move(state));
}

void CleanerController::Dispose() {
    _stateManager->Dispose();
    // The child context holds the hotel's services, which outlive this visit's cleaners.
    _context.reset();
}

}  // namespace level
