/*
 * Runs one soda machine: its saved state, its zones, its can count and the guests heading for it
 * or standing at it. The slot's visit count is the stock, so cans left are the capacity less the
 * visits. FindForGuest picks a machine that still has an unreserved can; the walking guest then
 * reserves one, releases it on leaving the walk, and is counted at the machine while it buys.
 * Dispose ends the states and clears both counts.
 */
#include "level/soda/SodaController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "engine/scene/GameObject.h"
#include "level/entity/OwnStates.h"
#include "level/entity/PlaceOfImpl.h"
#include "level/entity/PlaceRecord.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/item/ItemType.h"
#include "level/item/ItemView.h"
#include "level/soda/SodaView.h"
#include "level/world/GameManager.h"

namespace level {
namespace {

// Every hotel's first area holds its entrance and desk: each guest passes through it.
constexpr int kLobbyArea = 1;

}  // namespace

// Matches the extern template declaration in the header, so the template's members are compiled
// once, here.
template class PlaceOf<SodaController>;

SodaController::SodaController(SodaView& view, const std::shared_ptr<core::Context>& context)
    : _view(&view), _transform(&view.GetTransform()) {
    CameraAngleSign = view.CameraAngleSign();
    // Must come before the lookups below, which go through _context.
    _stateManager = MakeOwnStates<SodaState>(this, _context, context);

    auto manager = _context->Get<GameManager>();
    const auto gameConfig = _context->Get<config::GameConfig>();
    config::GameModel& gameModel = *manager->Model;
    _model = LoadPlaceModel<SodaModel>(gameModel, view);

    ItemToiletCabineView& slot = view.Slot();
    // The model's ID is part of the key, so each machine's can count is saved under its own name.
    const std::string slotId = _model->ID + std::string(ItemTypeName(slot.Type())) + "0";
    _slot = std::make_shared<ItemToiletController>(slot.GetTransform(), gameConfig->ToiletItemRadius,
                                                   slot.Type(), slot, slotId, _model->Area);
    _slot->VisitsCountMax = _model->Capacity;
    // A saved count above the capacity is cut to it: 8 sold with a capacity of 5 becomes 5, an
    // empty machine rather than a negative stock.
    _slot->VisitsCount = std::clamp(gameModel.LoadVisitsCount(slotId), 0, _model->Capacity);
    ItemView& pile = view.ItemCashPileView();
    _itemCashPile =
        std::make_shared<ItemController>(pile.GetTransform(), gameConfig->CashPileRadius, pile.Type());
    ItemView& buy = view.ItemBuyUpdateView();
    _itemBuyUpdate =
        std::make_shared<ItemController>(buy.GetTransform(), gameConfig->BuyUpdateRadius, buy.Type());
    if (engine::GameObject* drink = view.Drink()) drink->SetActive(false);

    // Entered last, once the model, the slot and both zones exist for the state to use.
    SwitchToState(std::make_shared<SodaInitializeState>());
}

SodaController::~SodaController() = default;

void SodaController::AddOwnZones(std::vector<const ItemController*>& zones) const {
    zones.push_back(_slot.get());
}

std::shared_ptr<SodaState> SodaController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

int SodaController::CansLeft() const {
    // With 5 cans and 3 sold, 2 are left; CanServe then turns away a guest when both are reserved.
    return std::max(0, _slot->VisitsCountMax - _slot->VisitsCount);
}

bool SodaController::IsOpen() const {
    return std::dynamic_pointer_cast<SodaPurchasedState>(CurrentState()) != nullptr;
}

// Returns null when no open machine in the area or the lobby has a free can. It reserves nothing
// itself: the can is kept only once the guest's walk begins.
std::shared_ptr<SodaController> SodaController::FindForGuest(const GameManager& manager, int area,
                                                             const glm::vec3& from) {
    SodaController* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Place* place : manager.Places()) {
        auto* machine = dynamic_cast<SodaController*>(place);
        if (machine == nullptr || !machine->CanServe()) continue;
        const int machineArea = machine->Model()->Area;
        if (machineArea != area && machineArea != kLobbyArea) continue;
        const glm::vec3 to = machine->Slot()->View().CustomerPosition() - from;
        // Squared distance on the floor plane is enough for comparing, and height is ignored: 3
        // across and 4 along gives 25. On a tie the machine found first stays.
        const float distance = to.x * to.x + to.z * to.z;
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = machine;
            nearestDistance = distance;
        }
    }
    return nearest != nullptr ? nearest->shared_from_this() : nullptr;
}

void SodaController::GuestArrived() {
    ++_atMachine;
}

void SodaController::GuestLeft() {
    // Held at zero, because a guest may still leave after Dispose has cleared the count.
    _atMachine = _atMachine > 0 ? _atMachine - 1 : 0;
    // Guests share the one drink object, so it is hidden only when the last of them has gone.
    if (engine::GameObject* drink = _view->Drink(); drink != nullptr && _atMachine == 0)
        drink->SetActive(false);
}

void SodaController::SwitchToState(std::shared_ptr<SodaState> state) {
    _stateManager->SwitchToState(std::move(state));
}

void SodaController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
    _reserved = 0;
    _atMachine = 0;
    if (engine::GameObject* drink = _view->Drink()) drink->SetActive(false);
    // The child context holds the hotel's services, which hold this machine: let go of them.
    _context.reset();
}

}  // namespace level
