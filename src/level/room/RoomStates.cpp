/*
 * Runs a bought room through its cycle: a stay that ends leaves the room used, and the last
 * cleaned piece of furniture makes it available again. The available, occupied and used states
 * each call RoomUpdateState::Initialize first, for the walls, interior, upgrade zone and shared
 * subscriptions, then add their own look and events. The available and used states save a flag,
 * from which EnterOpen picks the state when a room opens. A switch disposes the running state, so
 * whatever is needed after it is copied to locals first.
 */
#include "level/room/RoomStates.h"

#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Saturating.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaController.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/entity/PlaceStatesImpl.h"
#include "level/item/ItemRoomController.h"
#include "level/item/ItemView.h"
#include "level/player/PlayerController.h"
#include "level/room/RoomController.h"
#include "level/room/RoomView.h"
#include "level/world/GameManager.h"

namespace level {

// Only the used flag is read, so a room left half cleaned reopens with all its furniture to clean
// again. The occupied state writes no flag: a room left during a stay reopens by the last one
// saved.
void RoomPlace::EnterOpen(RoomController& room, const config::GameModel& saved) {
    if (saved.LoadPlaceIsUsed(room.Model()->ID)) {
        room.SwitchToState(std::make_shared<RoomUsedState>());
    } else {
        room.SwitchToState(std::make_shared<RoomAvailableState>());
    }
}

}  // namespace level

// Stands at global scope with the qualified name, which is why the namespace is closed before it
// and reopened after.
LEVEL_PLACE_STATES(level::RoomPlace);

namespace level {

// Draws the interior through SetInsideVisual rather than the virtual UpdateRoomVisual, so the
// furniture is left to the derived state.
void RoomUpdateState::Initialize() {
    RoomModel& model = *_place->Model();
    RoomView& view = _place->View();
    _place->ItemBuyUpdate()->Model()->Duration = 1.0f;
    view.HideWallsHiddenState();
    view.HudView().ReadyToUpdate();
    view.SetMeshesVisible(true);
    SetInsideVisual(model.VisualIndex);
    OnLvlChanged(_gameManager->Model->LoadLvl());
    CheckIsUpdatable(_gameManager->Model->LoadProgress());
    // Remembered before observing starts, so that OnObjectChanged redraws only when the variant
    // really differs from the one drawn above.
    _visualIndex = model.VisualIndex;
    model.AddObserver(this);
    // The model holds a plain pointer to this state and outlives it, so the observer must come off
    // when the subscriptions are released.
    _subscriptions.OnRelease([this] { _place->Model()->RemoveObserver(this); });
    _subscriptions.Add(_place->ItemBuyUpdate()->PLAYER_ON_ITEM, this, &RoomUpdateState::PlayerOnItem);
    _subscriptions.Add(_gameManager->PROGRESS_CHANGED, this, &RoomUpdateState::CheckIsUpdatable);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &RoomUpdateState::OnLvlChanged);
}

// The model also reports changes that have nothing to do with the look, such as cash added at the
// end of a stay; those stop at the comparison.
void RoomUpdateState::OnObjectChanged(core::Observable&) {
    const int visualIndex = _place->Model()->VisualIndex;
    if (visualIndex == _visualIndex) return;
    _visualIndex = visualIndex;
    UpdateRoomVisual(visualIndex);
}

void RoomUpdateState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
}

void RoomUpdateState::SetInsideVisual(int visualIndex) {
    if (ConstructionInsideView* inside = _place->View().InsideWalls())
        inside->MeshesVisibilityIndex(visualIndex);
}

void RoomUpdateState::ShowFurnitureAvailable(int visualIndex) {
    for (const auto& item : _place->Items()) item->View().SetVisual(true, visualIndex);
}

// The level here is the hotel's, from the game manager, not the room's own upgrade level.
void RoomUpdateState::OnLvlChanged(int lvl) {
    RoomView& view = _place->View();
    if (view.OutsideWalls() != nullptr) view.OutsideWalls()->MeshesVisibilityLvl(lvl);
    view.UpdateWallsPurchasedState(lvl);
}

void RoomUpdateState::CheckIsUpdatable(int progress) {
    PlacePayment::CheckIsUpdatable(*_gameManager, *_place->Model(), progress,
                                   _place->View().HudView().GetGameObject(), _place->ItemBuyUpdate());
}

void RoomUpdateState::PlayerOnItem(ItemController*) {
    const glm::vec3 label = _place->View().HudView().GetTransform().Position();
    if (PlacePayment::UpgradeStep(*_gameManager, *_place->Model(), *_place->ItemBuyUpdate(), label) !=
        PaymentStep::Completed) {
        // Any result but Completed ends the step here, so the reward and the events below come
        // once per finished upgrade.
        return;
    }
    // Held here: pausing the player may switch states and leave this one.
    const std::shared_ptr<GameManager> manager = _gameManager;
    // The upgrade has just been paid, so whether the zone stays on is decided again from the saved
    // progress.
    CheckIsUpdatable(manager->Model->LoadProgress());
    // Granted with the payment (in its commit); the interior panel's close only shows the flight.
    manager->GrantProgress(_place->Model()->UpdateProgressReward);
    // Reads _place, so it has to come before PausePlayer; after the pause only the local manager
    // is used.
    manager->FireRoomUpgraded(_place);
    PlacePayment::PausePlayer(*manager);
    manager->FireTryShowInterstitial();
}

void RoomAvailableState::Initialize() {
    RoomUpdateState::Initialize();
    RoomModel& model = *_place->Model();
    // Overwrites the flag left by the used state, so a cleaned room does not reopen dirty.
    _gameManager->Model->SavePlaceIsUsed(model.ID, false);
    _place->IsAvailable = true;
    _place->View().SetDarkLight(false);
    ShowFurnitureAvailable(model.VisualIndex);
}

void RoomAvailableState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
    ShowFurnitureAvailable(visualIndex);
}

// Counts down its own copy of the stay time, which leaves the model's value whole for the next
// guest. The furniture is not touched on entry; it is redrawn only if the variant changes during
// the stay.
void RoomOccupiedState::Initialize() {
    RoomUpdateState::Initialize();
    _stayDuration = _place->Model()->StayDuration;
    _place->View().SetDarkLight(true);
    _subscriptions.Add(_timer->TICK(), this, &RoomOccupiedState::OnTick);
}

void RoomOccupiedState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
    ShowFurnitureAvailable(visualIndex);
}

void RoomOccupiedState::OnTick() {
    // Works in frame time: with 0.02 seconds left and a frame of 0.03, the rest becomes -0.01 and
    // the stay ends on this tick.
    _stayDuration -= _place->View().GetEngine().GetTime().DeltaTime();
    if (_stayDuration > 0.0f) return;
    RoomModel& model = *_place->Model();
    // Adds to what earlier stays left on the pile, stopping at the 64-bit limit instead of
    // wrapping to a negative sum.
    model.Cash = core::SaturatingAdd<std::int64_t>(model.Cash, model.StayFee);
    model.SetChanged();
    _gameManager->Model->SavePlaceCash(model.ID, model.Cash);
    // Comes last, after the cash is saved, because the switch disposes this state.
    _place->SwitchToState(std::make_shared<RoomUsedState>());
}

void RoomUsedState::Initialize() {
    RoomUpdateState::Initialize();
    RoomModel& model = *_place->Model();
    _gameManager->Model->SavePlaceIsUsed(model.ID, true);
    _place->View().SetDarkLight(false);
    for (const auto& item : _place->Items()) {
        item->View().SetVisual(false, model.VisualIndex);
        ItemModel& work = *item->Model();
        // Each piece starts with the full time of the room's current level. An upgrade paid during
        // cleaning changes the model's time but not the pieces already set here.
        work.Duration = model.CleaningTime;
        work.DurationNominal = model.CleaningTime;
        work.SetChanged();
        // The zone stays registered after this state: cleaning it takes it out.
        _gameManager->AddItem(item);
        _subscriptions.Add(item->ITEM_FINISHED, this, &RoomUsedState::OnItemFinished);
    }
}

// A variant change halfway through cleaning keeps each piece's condition: those with no time left
// show the ready look, the others stay dirty.
void RoomUsedState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
    for (const auto& item : _place->Items())
        item->View().SetVisual(item->Model()->Duration <= 0.0f, visualIndex);
}

void RoomUsedState::OnItemFinished(ItemController* zone) {
    // Unsubscribed at once, so a finished piece cannot report to this state a second time.
    zone->ITEM_FINISHED.Remove(this, &RoomUsedState::OnItemFinished);
    for (const auto& item : _place->Items()) {
        if (item.get() == zone) item->View().SetVisual(true, _place->Model()->VisualIndex);
    }
    if (!RoomCleaned()) return;
    RoomController* room = _place;
    std::shared_ptr<GameManager> manager = _gameManager;  // the switch below disposes this state
    room->SwitchToState(std::make_shared<RoomAvailableState>());
    manager->FireRoomCleaned(room);
}

// Relies on a finished piece having its Duration at zero or below. With 0, 0 and 1.5 seconds left
// the room is still dirty; at 0, 0 and 0 it is clean.
bool RoomUsedState::RoomCleaned() const {
    for (const auto& item : _place->Items()) {
        if (item->Model()->Duration > 0.0f) return false;
    }
    return true;
}

}  // namespace level
