/*
 * Keeps the saved play counters up to date from the game's events and decides when the celebration
 * panel opens. Guests and cash are passed on as they come, while played seconds gather in memory
 * and are written in batches. Reaching the last level of the last hotel, or starting with that
 * already done but not celebrated, sets a due flag and a delay. The tick then counts the delay
 * down and opens the panel once no level-up or room-upgrade panel is active.
 */
#include "panels/CelebrationModule.h"

#include "config/GameModel.h"
#include "config/PlayStats.h"
#include "core/Timer.h"
#include "engine/Platform.h"
#include "engine/content/SceneManager.h"
#include "hud/HudManager.h"
#include "level/world/GameManager.h"
#include "panels/CelebrationHudMediator.h"
#include "panels/LevelUpHudMediator.h"
#include "panels/RoomUpgradeHudMediator.h"
#include "world/LevelView.h"

namespace ui {

void CelebrationModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&CelebrationModule::_gameManager);
    fields.Private(&CelebrationModule::_levelView);
    fields.Private(&CelebrationModule::_platform);
    fields.Private(&CelebrationModule::_timer);
    fields.Private(&CelebrationModule::_hudManager);
}

void CelebrationModule::Initialize() {
    _unsavedSeconds = 0;
    _celebrationDue = false;
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &CelebrationModule::OnLevelChanged);
    _subscriptions.Add(_gameManager->GUEST_CHECKED_IN, this, &CelebrationModule::OnGuestCheckedIn);
    _subscriptions.Add(_gameManager->CASH_COLLECTED, this, &CelebrationModule::OnCashCollected);
    _subscriptions.Add(_timer->ONE_SECOND_TICK(), this, &CelebrationModule::OnOneSecondTick);
    // The countdown runs even with nothing due and may go far below zero; Celebrate sets it
    // afresh. It is lowered before the check, so the panel can open on the very tick the delay
    // ends.
    _subscriptions.AddCallback(_timer->TICK(), [this] {
        _celebrationDueIn -= _timer->DeltaTime();
        ShowWhenClear();
    });
    // A hotel finished before its finishing was saved (an older save) counts now; a last hotel
    // finished but not yet celebrated (the game was closed first) is celebrated now.
    if (_gameManager->Model->LoadLvl() >= _levelView->MaxLevels()) {
        config::PlayStats::MarkHotelFinished(_platform->prefs, _gameManager->Model->Hotel);
        if (IsLastHotel() && !config::PlayStats::CelebrationShown(_platform->prefs)) Celebrate();
    }
}

void CelebrationModule::Exit() {
    SaveSeconds();
}

bool CelebrationModule::IsLastHotel() const {
    // Hotels count from 0: with 3 scenes, hotel 2 is the last, as 2 + 1 >= 3.
    return _gameManager->Model->Hotel + 1 >= _platform->scenes.SceneCount();
}

void CelebrationModule::OnLevelChanged(int lvl) {
    if (lvl < _levelView->MaxLevels()) return;
    // Marking stands left of the &&, so it runs for a finished hotel that is not the last one too.
    if (config::PlayStats::MarkHotelFinished(_platform->prefs, _gameManager->Model->Hotel) && IsLastHotel())
        Celebrate();
}

void CelebrationModule::OnGuestCheckedIn(level::RoomController*) {
    config::PlayStats::AddGuest(_platform->prefs);
}

void CelebrationModule::OnCashCollected(std::int64_t amount) {
    config::PlayStats::AddCash(_platform->prefs, amount);
}

void CelebrationModule::OnOneSecondTick() {
    if (++_unsavedSeconds >= kSecondsPerSave) SaveSeconds();
}

void CelebrationModule::SaveSeconds() {
    // Nothing is written when no second has passed since the last save, as when leaving right
    // after one.
    if (_unsavedSeconds <= 0 || !_platform) return;
    config::PlayStats::AddSeconds(_platform->prefs, _unsavedSeconds);
    _unsavedSeconds = 0;
}

void CelebrationModule::Celebrate() {
    // The panel reads its figures from the saved counters, so the seconds still in memory must be
    // written before it opens.
    SaveSeconds();
    _celebrationDue = true;
    _celebrationDueIn = kCelebrationDelay;
}

bool CelebrationModule::AnotherPanelUp() const {
    for (const auto& mediator : _hudManager->AdditionalHuds()) {
        // A mediator may be listed without a view, so the view is checked before it is asked
        // whether it is active.
        if (const auto* levelUp = dynamic_cast<const LevelUpHudMediator*>(mediator.get()))
            if (levelUp->View() != nullptr && levelUp->View()->IsActive()) return true;
        if (const auto* upgrade = dynamic_cast<const RoomUpgradeHudMediator*>(mediator.get()))
            if (upgrade->View() != nullptr && upgrade->View()->IsActive()) return true;
    }
    return false;
}

void CelebrationModule::ShowWhenClear() {
    // The last level's own panel (its reward) comes first; the celebration follows once it closed.
    if (!_celebrationDue || _celebrationDueIn > 0.0f || AnotherPanelUp()) return;
    // Cleared before the panel is shown, so that later ticks do not open it again.
    _celebrationDue = false;
    _hudManager->ShowAdditional<CelebrationHudMediator>();
}

}  // namespace ui
