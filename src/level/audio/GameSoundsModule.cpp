/*
 * Plays one fixed cue for each of seven hotel events. Initialize first copies the saved switches
 * into the engine's player and then subscribes through _subscriptions; from there the handlers
 * work independently, keep no state between calls and ignore their arguments, because the cue
 * depends on the kind of event alone.
 */
#include "level/audio/GameSoundsModule.h"

#include "config/GameModel.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/audio/SoundPlayer.h"
#include "level/world/GameManager.h"

namespace level {

void GameSoundsModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&GameSoundsModule::_gameManager);
    fields.Private(&GameSoundsModule::_platform);
}

void GameSoundsModule::Initialize() {
    const config::GameModel& model = *_gameManager->Model;
    // The switches come before the subscriptions, so the first event already follows the saved
    // choice.
    Sound().SetEffectsOn(model.Sound);
    Sound().SetMusicOn(model.Music);
    _subscriptions.Add(_gameManager->CASH_COLLECTED, this, &GameSoundsModule::OnCashCollected);
    _subscriptions.Add(_gameManager->FLY_TO_REMOVE_CASH, this, &GameSoundsModule::OnCashPaid);
    _subscriptions.Add(_gameManager->PURCHASE_COMPLETED, this, &GameSoundsModule::OnPurchaseCompleted);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &GameSoundsModule::OnLevelChanged);
    _subscriptions.Add(_gameManager->GUEST_CHECKED_IN, this, &GameSoundsModule::OnGuestCheckedIn);
    _subscriptions.Add(_gameManager->ROOM_CLEANED, this, &GameSoundsModule::OnRoomCleaned);
    _subscriptions.Add(_gameManager->SALE_AT_PLACE, this, &GameSoundsModule::OnSaleAtPlace);
}

// Looked up through the platform at each use, so this class holds no reference of its own to the
// player.
engine::SoundPlayer& GameSoundsModule::Sound() const {
    return _platform->engine.GetSound();
}

void GameSoundsModule::OnCashCollected(int64_t) {
    Sound().Play(kCashCollected);
}

void GameSoundsModule::OnCashPaid(glm::vec3) {
    Sound().Play(kCashPaid);
}

void GameSoundsModule::OnPurchaseCompleted() {
    Sound().Play(kPurchaseCompleted);
}

void GameSoundsModule::OnLevelChanged(int) {
    Sound().Play(kLevelUp);
}

void GameSoundsModule::OnGuestCheckedIn(RoomController*) {
    Sound().Play(kCheckIn);
}

// Shares the coin cue with collected cash, so the two sound alike.
void GameSoundsModule::OnSaleAtPlace(Place*) {
    Sound().Play(kSaleAtPlace);
}

void GameSoundsModule::OnRoomCleaned(RoomController*) {
    Sound().Play(kRoomCleaned);
}

}  // namespace level
