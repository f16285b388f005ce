/*
 * Sends fixed-length pulses to the engine's haptics: two game events trigger one directly, while
 * cash gains are found by comparing the wallet with its value at the previous model change.
 */
#include "level/audio/GameHapticsModule.h"

#include "config/GameModel.h"
#include "engine/Engine.h"
#include "engine/Haptics.h"
#include "engine/Platform.h"
#include "level/world/GameManager.h"

namespace level {

void GameHapticsModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&GameHapticsModule::_gameManager);
    fields.Private(&GameHapticsModule::_platform);
}

void GameHapticsModule::Initialize() {
    config::GameModel& model = *_gameManager->Model;
    Haptics().SetOn(model.LoadVibration());
    // Taken before observing starts, so cash already in the wallet does not count as a gain at the
    // first change.
    _cash = model.Cash;
    model.AddObserver(this);
    _subscriptions.OnRelease([this] { _gameManager->Model->RemoveObserver(this); });
    _subscriptions.Add(_gameManager->PURCHASE_COMPLETED, this, &GameHapticsModule::OnPurchaseCompleted);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &GameHapticsModule::OnLevelChanged);
}

void GameHapticsModule::Exit() {}

engine::Haptics& GameHapticsModule::Haptics() const {
    return _platform->engine.GetHaptics();
}

void GameHapticsModule::OnObjectChanged(core::Observable&) {
    const int64_t cash = _gameManager->Model->Cash;
    if (cash - _cash >= kBigGain) Haptics().Pulse(kBigGainMilliseconds);
    // Stored after spending too: going 500, 450, 650, the last step gains 200 and pulses.
    _cash = cash;
}

void GameHapticsModule::OnPurchaseCompleted() {
    Haptics().Pulse(kPurchaseMilliseconds);
}

void GameHapticsModule::OnLevelChanged(int) {
    Haptics().Pulse(kLevelUpMilliseconds);
}

}  // namespace level
