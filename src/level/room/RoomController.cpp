#include "level/room/RoomController.h"

#include <algorithm>
#include <stdexcept>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Injector.h"
#include "engine/scene/GameObject.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemRoomController.h"
#include "level/item/ItemView.h"
#include "level/room/RoomView.h"
#include "level/world/GameManager.h"

namespace level {

RoomController::RoomController(RoomView& view, const std::shared_ptr<core::Context>& context)
    : _view(&view), _transform(&view.GetTransform()) {
    CameraAngleSign = view.CameraAngleSign();
    _context = std::make_shared<core::Context>(context);
    _context->Install(core::Unowned(this));
    auto injector = std::make_shared<core::Injector>(_context);
    _context->Install(injector);
    _stateManager = std::make_shared<core::StateManager<RoomState>>();
    _stateManager->SetIsSendLogs(false);
    injector->Inject(_stateManager);

    auto manager = _context->Get<GameManager>();
    const auto gameConfig = _context->Get<config::GameConfig>();
    config::GameModel& gameModel = *manager->Model;
    const config::RoomConfig& config = view.Config();
    const std::string id = config::GameModel::GenerateEntityID(gameModel.Hotel, view.Type(), config.Number);
    view.GetGameObject().SetName(id);
    _model = std::make_shared<RoomModel>(id, gameModel.LoadPlaceLvl(id), view.Type(), config,
                                         gameModel.LoadPlaceVisualIndex(id));
    _model->SetPurchased(gameModel.LoadPlaceIsPurchased(id));
    _model->Cash = gameModel.LoadPlaceCash(id);
    PlacePayment::RestoreOwed(gameModel, *_model);
    view.HudView().SetModel(_model);

    for (ItemReusableView* item : view.Items()) {
        _items.push_back(std::make_shared<ItemRoomController>(
            item->GetTransform(), gameConfig->RoomItemRadius, item->Type(), *item, _model->Area));
    }
    ItemView& pile = view.ItemCashPileView();
    _itemCashPile =
        std::make_shared<ItemController>(pile.GetTransform(), gameConfig->CashPileRadius, pile.Type());
    ItemView& buy = view.ItemBuyUpdateView();
    _itemBuyUpdate =
        std::make_shared<ItemController>(buy.GetTransform(), gameConfig->BuyUpdateRadius, buy.Type());

    SwitchToState(std::make_shared<RoomInitializeState>());
}

RoomController::RoomController(engine::Transform& transform) : _transform(&transform) {}

RoomController::~RoomController() = default;

std::shared_ptr<RoomState> RoomController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

int RoomController::GetTotalReward() const {
    const int upgrades = std::max(_model->GetLvlLength() - 1, 0);
    return _model->PurchaseProgressReward + _model->UpdateProgressReward * upgrades;
}

void RoomController::SwitchToState(std::shared_ptr<RoomState> state) {
    if (_stateManager == nullptr) throw std::logic_error("a room without a scene has no states");
    _stateManager->SwitchToState(std::move(state));
}

void RoomController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
    // The child context holds the hotel's services, which hold this room: let go of them.
    _context.reset();
}

}  // namespace level
