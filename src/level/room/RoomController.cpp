/*
 * Builds a guest room from its scene view and runs it through a state manager. The constructor
 * creates the context, loads the model, makes the zones and only then enters the first state;
 * Dispose takes down the states before the context.
 */
#include "level/room/RoomController.h"

#include <algorithm>
#include <stdexcept>
#include "level/entity/PlaceOfImpl.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/OwnStates.h"
#include "level/entity/PlaceRecord.h"
#include "level/item/ItemRoomController.h"
#include "level/item/ItemView.h"
#include "level/room/RoomView.h"
#include "level/world/GameManager.h"

namespace level {

// Provides the instantiation that the header's extern declaration promises; it needs the
// definitions from PlaceOfImpl.h.
template class PlaceOf<RoomController>;

RoomController::RoomController(RoomView& view, const std::shared_ptr<core::Context>& context)
    : _view(&view), _transform(&view.GetTransform()) {
    CameraAngleSign = view.CameraAngleSign();
    // Also fills _context, which the lines below read, so it has to come first.
    _stateManager = MakeOwnStates<RoomState>(this, _context, context);

    auto manager = _context->Get<GameManager>();
    const auto gameConfig = _context->Get<config::GameConfig>();
    _model = LoadPlaceModel<RoomModel>(*manager->Model, view);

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

    // Comes last because entering a state may use the model and the zones.
    SwitchToState(std::make_shared<RoomInitializeState>());
}

// View, model and state manager stay null: CurrentState returns null and SwitchToState throws,
// while View and GetTotalReward must not be called.
RoomController::RoomController(engine::Transform& transform) : _transform(&transform) {}

RoomController::~RoomController() = default;

void RoomController::AddOwnZones(std::vector<const ItemController*>& zones) const {
    for (const auto& item : _items) zones.push_back(item.get());
}

std::shared_ptr<RoomState> RoomController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

// The first level comes with the purchase, so 3 levels mean 2 upgrades: a purchase reward of 5 and
// 2 per upgrade give 9. The lower bound of 0 keeps an empty level table from subtracting a reward.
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
