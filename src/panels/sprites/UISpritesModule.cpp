/*
 * Turns a grant of progress into a flight of sprites and books the points as they land.
 * ADD_GAME_PROGRESS leads to AddGameProgress, which switches the joystick off, listens to the view
 * and starts the flight; the view's events then drive OnOneFinished and OnAllFinished. _subscribed
 * tells whether a flight is being followed, and OnAllFinished and Exit both clear it.
 */
#include "panels/sprites/UISpritesModule.h"

#include "panels/LevelUpHudMediator.h"

#include "config/AreaConfig.h"
#include "config/GameModel.h"
#include "engine/scene/GameObject.h"
#include "hud/HudManager.h"
#include "level/area/AreaController.h"
#include "level/world/GameManager.h"
#include "panels/sprites/ScreenPoint.h"
#include "world/GameView.h"
#include "world/Joystick.h"
#include "world/LevelView.h"

namespace ui {

void UISpritesModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&UISpritesModule::_gameManager);
    fields.Private(&UISpritesModule::_gameView);
    fields.Private(&UISpritesModule::_levelView);
    fields.Private(&UISpritesModule::_hudManager);
    game::ViewModule<UISpritesModuleView>::DeclareInjectedFields(fields);
}

void UISpritesModule::Initialize() {
    _subscriptions.Add(_gameManager->ADD_GAME_PROGRESS, this, &UISpritesModule::AddGameProgress);
}

void UISpritesModule::Exit() {
    // Leaving in mid-flight: StopAll raises neither event, so OnAllFinished will not run and the
    // joystick has to be given back here.
    if (_subscribed) {
        _view->ON_ALL_FINISHED.Remove(this, &UISpritesModule::OnAllFinished);
        _view->ON_ONE_FINISHED.Remove(this, &UISpritesModule::OnOneFinished);
        _subscribed = false;
        SetJoystickEnabled(true);
    }
    _view->StopAll();
}

void UISpritesModule::AddGameProgress(glm::vec3 startPosition, int progressDelta) {
    // Must come before the joystick goes off: the view ignores such a count, and no landing would
    // switch it on again.
    if (progressDelta <= 0) return;
    SetJoystickEnabled(false);
    const glm::vec3 screen = WorldToScreen(_gameView.get(), _view->GetEngine(), startPosition);
    // Subscribed before the first sprite leaves: without a sprite to show, a point lands at once.
    // A grant during a flight joins it; subscribing again would count its points twice.
    if (!_subscribed) {
        _view->ON_ALL_FINISHED.Add(this, &UISpritesModule::OnAllFinished);
        _view->ON_ONE_FINISHED.Add(this, &UISpritesModule::OnOneFinished);
        _subscribed = true;
    }
    _view->ShowParticles(progressDelta, screen);
}

void UISpritesModule::OnOneFinished() {
    // Saves progress + 1, announces it, applies the level rule, saves and marks the model changed.
    const std::shared_ptr<level::AreaController> rewardArea = _gameManager->AddProgressPoint(*_levelView);
    if (rewardArea != nullptr) ShowLevelUp(rewardArea->Config().Reward);
}

// The view raises ON_ONE_FINISHED before it counts a landing, so the last point is already booked
// when control returns to the player.
void UISpritesModule::OnAllFinished(int progressDelta) {
    (void)progressDelta;
    SetJoystickEnabled(true);
    _view->ON_ALL_FINISHED.Remove(this, &UISpritesModule::OnAllFinished);
    _view->ON_ONE_FINISHED.Remove(this, &UISpritesModule::OnOneFinished);
    _subscribed = false;
}

void UISpritesModule::SetJoystickEnabled(bool enabled) {
    if (_gameView != nullptr) _gameView->SetJoystickEnabled(enabled);
}

void UISpritesModule::ShowLevelUp(int reward) {
    _lastLevelUpReward = reward;
    _hudManager->ShowAdditional<LevelUpHudMediator>(reward);
}

}  // namespace ui
