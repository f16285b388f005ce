/*
 * Connects the developer panel to the game model, the hotel's limits and the scene loader. Show
 * fills the sliders from the saved progress and level, then listens to the view; the view's SAVE
 * event brings both values back into the model and announces them to the game. Hide drops the
 * subscriptions and gives the joystick back. Adding cash and erasing the save work only in a debug
 * build, while restarting and closing work in any.
 */
#include "panels/DeveloperHudMediator.h"

#include "config/GameModel.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/content/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "hud/HudManager.h"
#include "level/world/GameManager.h"
#include "world/GameConstants.h"
#include "world/GameView.h"
#include "world/Joystick.h"
#include "world/LevelView.h"

namespace ui {

void DeveloperHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&DeveloperHudMediator::_hudManager);
    fields.Private(&DeveloperHudMediator::_gameManager);
    fields.Private(&DeveloperHudMediator::_gameView);
    fields.Private(&DeveloperHudMediator::_levelView);
    Mediator<DeveloperHudView>::DeclareInjectedFields(fields);
}

void DeveloperHudMediator::Show() {
    DeveloperHudView& view = *View();
    // Records that this showing turned the joystick off, which Hide checks before turning it on.
    _shown = true;
    SetJoystickEnabled(false);
    _isDebugBuild = game::GameConstants::IsDebugBuild(view.GetEngine().GetPlatform().device);
    if (view._addCashButton != nullptr) view._addCashButton->GetGameObject().SetActive(_isDebugBuild);
    if (view._resetButton != nullptr) view._resetButton->GetGameObject().SetActive(_isDebugBuild);

    const config::GameModel& model = *_gameManager->Model;
    const int lvl = model.LoadLvl();
    // The progress range depends on the saved level, so the level is read first. Limits go in
    // before the values because the view reads each value back from its slider after setting it.
    view.SetProgressSliderLimits(0, _levelView->MaxProgress(lvl));
    view.LoadProgress(model.LoadProgress());
    view.SetLvlSliderLimits(1, _levelView->MaxLevels());
    view.LoadLvl(lvl);

    // Subscribed after the sliders are filled, so opening the panel saves nothing.
    _subscriptions.Add(view.SAVE, this, &DeveloperHudMediator::Save);
    if (view._closeButton != nullptr)
        _subscriptions.Add(view._closeButton->ON_CLICK, this, &DeveloperHudMediator::OnCloseButtonClick);
    if (view._addCashButton != nullptr)
        _subscriptions.Add(view._addCashButton->ON_CLICK, this, &DeveloperHudMediator::OnAddCashButtonClick);
    if (view._resetButton != nullptr)
        _subscriptions.Add(view._resetButton->ON_CLICK, this, &DeveloperHudMediator::OnResetButtonClick);
    if (view._loadGameplayButton != nullptr)
        _subscriptions.Add(view._loadGameplayButton->ON_CLICK, this,
                           &DeveloperHudMediator::OnLoadGameplayButtonClick);
    if (view._rewAdsButton != nullptr)
        _subscriptions.Add(view._rewAdsButton->ON_CLICK, this, &DeveloperHudMediator::OnRewAdsButtonClick);
}

void DeveloperHudMediator::Hide() {
    // The set is this class's own member, so it is emptied here; otherwise a later Show would add
    // every handler again.
    _subscriptions.ReleaseAll();
    // Only the showing that turned the joystick off turns it on again.
    if (!_shown) return;
    _shown = false;
    SetJoystickEnabled(true);
}

void DeveloperHudMediator::Save() {
    DeveloperHudView& view = *View();
    config::GameModel& model = *_gameManager->Model;
    // Both values are written whichever slider was released; the view holds the current number for
    // each.
    model.SaveProgress(view.Progress());
    model.SaveLvl(view.Lvl());
    model.Save();
    model.SetChanged();
    // Raised after the save, with values read back from the model, so listeners get what was
    // stored rather than the raw slider numbers.
    _gameManager->FireProgressChanged(model.LoadProgress());
    _gameManager->FireLevelChanged(model.LoadLvl());
}

void DeveloperHudMediator::OnAddCashButtonClick() {
    // Hiding the button is not enough, since this method is public and can be called without a
    // click.
    if (!_isDebugBuild) return;
    config::GameModel& model = *_gameManager->Model;
    model.Earn(_cash);
    model.Save();
    model.SetChanged();
}

void DeveloperHudMediator::OnResetButtonClick() {
    if (!_isDebugBuild) return;
    engine::PrefsStore& prefs = View()->GetEngine().GetPlatform().prefs;
    prefs.DeleteAll();
    // The erasure is committed before the boot scene loads, so the restart begins from an empty
    // store.
    prefs.Save();
    OnLoadGameplayButtonClick();
}

void DeveloperHudMediator::OnLoadGameplayButtonClick() {
    View()->GetEngine().GetPlatform().scenes.LoadSceneSingle(kBootScene);
}

void DeveloperHudMediator::OnCloseButtonClick() {
    _hudManager->HideAdditional<DeveloperHudMediator>();
}

void DeveloperHudMediator::SetJoystickEnabled(bool enabled) {
    // Without a game view there is no joystick to switch, and the panel still opens and closes.
    if (_gameView != nullptr) _gameView->SetJoystickEnabled(enabled);
}

}  // namespace ui
