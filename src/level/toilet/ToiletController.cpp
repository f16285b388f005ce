/*
 * Keeps one toilet's cabins, each with a free flag, together with its zones, waiting line and
 * states. The scene constructor builds these from the view and the saved visit counts and enters
 * the first state last, because states reach back into the toilet. From then on GetAvailableCabine
 * picks a cabin by its flag and SetCabineFree changes it; the flag is stored apart from the paper
 * count, so a cabin with paper can still be taken. Dispose has to be called, since the toilet and
 * its context hold each other.
 */
#include "level/toilet/ToiletController.h"

#include <stdexcept>
#include <string>
#include "level/entity/PlaceOfImpl.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "engine/scene/GameObject.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/OwnStates.h"
#include "level/entity/PlaceRecord.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/item/ItemType.h"
#include "level/item/ItemView.h"
#include "level/reception/LineController.h"
#include "level/reception/RouteView.h"
#include "level/toilet/ToiletView.h"
#include "level/world/GameManager.h"

namespace level {

template class PlaceOf<ToiletController>;

ToiletController::ToiletController(ToiletView& view, const std::shared_ptr<core::Context>& context)
    : _view(&view), _transform(&view.GetTransform()) {
    CameraAngleSign = view.CameraAngleSign();
    // Has to come before the lookups below: it fills _context, which is null until then.
    _stateManager = MakeOwnStates<ToiletState>(this, _context, context);

    auto manager = _context->Get<GameManager>();
    const auto gameConfig = _context->Get<config::GameConfig>();
    config::GameModel& gameModel = *manager->Model;
    _model = LoadPlaceModel<ToiletModel>(gameModel, view);

    const std::vector<ItemToiletCabineView*>& cabins = view.Items();
    for (size_t i = 0; i < cabins.size(); ++i) {
        ItemToiletCabineView& cabinView = *cabins[i];
        // The id is the key of the saved visit count. It ends in the cabin's index, 0 for the
        // first and 1 for the second, so reordering the cabins in the scene hands their saved
        // counts to other cabins.
        const std::string cabinId =
            _model->ID + std::string(ItemTypeName(cabinView.Type())) + std::to_string(i);
        auto cabin =
            std::make_shared<ItemToiletController>(cabinView.GetTransform(), gameConfig->ToiletItemRadius,
                                                   cabinView.Type(), cabinView, cabinId, _model->Area);
        cabin->StayDuration = _model->StayDuration;
        cabin->VisitsCountMax = gameConfig->ToiletVisitsCountMax;
        cabin->VisitsCount = gameModel.LoadVisitsCount(cabinId);
        // IsAvailable is read only after the limit and the saved count are set; a cabin saved
        // without paper therefore starts as not free.
        _cabinesMap.emplace_back(cabin, cabin->IsAvailable());
    }
    ItemView& pile = view.ItemCashPileView();
    _itemCashPile =
        std::make_shared<ItemController>(pile.GetTransform(), gameConfig->CashPileRadius, pile.Type());
    ItemView& buy = view.ItemBuyUpdateView();
    _itemBuyUpdate =
        std::make_shared<ItemController>(buy.GetTransform(), gameConfig->BuyUpdateRadius, buy.Type());
    if (view.Line() == nullptr)
        throw std::logic_error("toilet \"" + view.GetGameObject().Path() + "\" has no _line");
    _line = std::make_unique<LineController>(*view.Line());

    // No shared_ptr owns the toilet yet during construction, so a state entered by this call must
    // not use shared_from_this in its Initialize.
    SwitchToState(std::make_shared<ToiletInitializeState>());
}

// View, zones, line and states stay null here, so View() and Line() must not be called on such a
// toilet. The cabins count as free whatever their visit counts are.
ToiletController::ToiletController(engine::Transform& transform, std::shared_ptr<ToiletModel> model,
                                   const std::vector<std::shared_ptr<ItemToiletController>>& cabins)
    : _transform(&transform), _model(std::move(model)) {
    for (const auto& cabin : cabins) _cabinesMap.emplace_back(cabin, true);
}

// Defined here because the header only declares LineController, and the unique_ptr needs the full
// type to delete it.
ToiletController::~ToiletController() = default;

void ToiletController::AddOwnZones(std::vector<const ItemController*>& zones) const {
    for (const auto& entry : _cabinesMap) zones.push_back(entry.first.get());
}

std::shared_ptr<ToiletState> ToiletController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

std::shared_ptr<ItemToiletController> ToiletController::GetAvailableCabine() const {
    // With the flags false, true, true this gives the second cabin.
    for (const auto& [cabin, free] : _cabinesMap) {
        if (free) return cabin;
    }
    return nullptr;
}

const ToiletController::CabineEntry& ToiletController::Entry(const ItemToiletController& cabin) const {
    for (const auto& entry : _cabinesMap) {
        // Cabins are matched by address, not by ID, so an equal ID on another object does not
        // count.
        if (entry.first.get() == &cabin) return entry;
    }
    throw std::invalid_argument("cabin \"" + cabin.ID + "\" is not a cabin of " + _model->ID);
}

bool ToiletController::IsCabineFree(const ItemToiletController& cabin) const {
    return Entry(cabin).second;
}

void ToiletController::SetCabineFree(const ItemToiletController& cabin, bool free) {
    const CabineEntry& entry = Entry(cabin);
    // Entry gives a const reference; its distance from the start of the vector is the index, 2 for
    // the third cabin, through which the flag can be written.
    _cabinesMap[static_cast<size_t>(&entry - _cabinesMap.data())].second = free;
}

void ToiletController::SwitchToState(std::shared_ptr<ToiletState> state) {
    if (_stateManager == nullptr) throw std::logic_error("a toilet without a scene has no states");
    _stateManager->SwitchToState(std::move(state));
}

void ToiletController::Dispose() {
    // Comes first, so that the state's exit still finds the line and the context in place.
    if (_stateManager) _stateManager->Dispose();
    // Guests waiting in the line belong to the reception, which has let them go already.
    if (_line) {
        for (const auto& [place, unit] : _line->PlaceUnitMap()) {
            if (unit) _line->SetCustomer(*place, nullptr);
        }
    }
    // The child context holds the hotel's services, which hold this toilet: let go of them.
    _context.reset();
}

}  // namespace level
