/*
 * Assembles a working reception from its view and the saved game. The constructor sets up a child
 * context with its own injector and state machine, restores the model, wraps the view's zones in
 * item controllers and builds the guest line, and only then enters the idle state. Dispose ends
 * the state machine and lets go of the context.
 */
#include "level/reception/ReceptionController.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Injector.h"
#include "engine/scene/GameObject.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlaceOfImpl.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemController.h"
#include "level/item/ItemReceptionController.h"
#include "level/item/ItemView.h"
#include "level/reception/LineController.h"
#include "level/reception/ReceptionModel.h"
#include "level/reception/ReceptionView.h"
#include "level/world/GameManager.h"

namespace level {

// Instantiates the shared place code for this controller here, where the template bodies from
// PlaceOfImpl.h are included.
template class PlaceOf<ReceptionController>;

ReceptionController::ReceptionController(ReceptionView& view, const std::shared_ptr<core::Context>& context)
    : _view(&view) {
    _context = std::make_shared<core::Context>(context);
    // Registered unowned: the reception owns its context, not the other way round.
    _context->Install(core::Unowned(this));
    auto injector = std::make_shared<core::Injector>(_context);
    _context->Install(injector);
    _stateManager = std::make_shared<core::StateManager<ReceptionState>>();
    _stateManager->SetIsSendLogs(false);
    // Injected only after the context holds both the reception and the injector.
    injector->Inject(_stateManager);

    const auto& config = *context->Get<config::GameConfig>();
    config::GameModel& gameModel = *context->Get<GameManager>()->Model;
    // The last part of the id is fixed at 0, and the same id keys both the saved level and the
    // saved cash; changing how it is built would lose touch with existing saves.
    const std::string id = config::GameModel::GenerateEntityID(gameModel.Hotel, view.Type(), 0);
    _model = std::make_shared<ReceptionModel>(
        id, gameModel.LoadPlaceLvl(id, static_cast<int>(view.Config().Lvls.size())), view.Type(),
        view.Config());
    PlacePayment::RestoreOwed(gameModel, *_model);
    // Set whatever the save says: a reception counts as bought from the start.
    _model->SetPurchased(true);
    _model->Cash = gameModel.LoadPlaceCash(id);
    // Bound after level, owed payment and cash are in place, so the display is given a fully
    // restored model.
    view.HudView().SetModel(_model);

    for (ItemFillBarView* desk : view.Items()) {
        _items.push_back(std::make_shared<ItemReceptionController>(
            desk->GetTransform(), config.ReceptionItemRadius, desk->Type(), *desk));
    }
    ItemView& pile = view.ItemCashPileView();
    _itemCashPile = std::make_shared<ItemController>(pile.GetTransform(), config.CashPileRadius, pile.Type());
    ItemView& buy = view.ItemBuyUpdateView();
    _itemBuyUpdate = std::make_shared<ItemController>(buy.GetTransform(), config.BuyUpdateRadius, buy.Type());
    _line = std::make_unique<LineController>(view.Line());

    // Kept last because entering a state runs its code, which may then rely on the model, the
    // zones and the line.
    SwitchToState(std::make_shared<ReceptionIdleState>());
}

// Defined here, where LineController is a complete type, as deleting it through the unique_ptr
// requires.
ReceptionController::~ReceptionController() = default;

// Adds the desks alone, not the cash pile or the purchase zone. The pointers are borrowed and hold
// only while the reception keeps its desks.
void ReceptionController::AddOwnZones(std::vector<const ItemController*>& zones) const {
    for (const auto& desk : _items) zones.push_back(desk.get());
}

engine::Transform& ReceptionController::Transform() const {
    return _view->GetTransform();
}

void ReceptionController::Dispose() {
    // The states are ended while the context still exists; the reset must stay after this call.
    _stateManager->Dispose();
    // The child context holds the world registry, which holds this reception: let go of it.
    _context.reset();
}

}  // namespace level
