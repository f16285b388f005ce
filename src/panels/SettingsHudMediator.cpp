/*
 * Binds the settings controls to the saved game model, the preferences and the engine's sound,
 * haptics, language and graphics services. Show decides what is visible and copies the stored
 * state into the controls before it subscribes to them. A switch or tap then stores the new value,
 * applies it to the running service and calls the matching refresh method, which reads the stored
 * value back into the control. Content may leave a control out, so Show checks each pointer before
 * using it.
 */
#include "panels/SettingsHudMediator.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/GraphicsChoice.h"
#include "config/LanguageChoice.h"
#include "engine/Engine.h"
#include "engine/Haptics.h"
#include "engine/Platform.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/prefs/SaveTransfer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hud/HudManager.h"
#include "level/world/GameManager.h"
#include "panels/DeveloperHudMediator.h"
#include "world/GameConstants.h"
#include "world/GameView.h"
#include "world/Joystick.h"

namespace ui {

void SettingsHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&SettingsHudMediator::_hudManager);
    fields.Private(&SettingsHudMediator::_config);
    fields.Private(&SettingsHudMediator::_gameManager);
    fields.Private(&SettingsHudMediator::_gameView);
    Mediator<SettingsHudView>::DeclareInjectedFields(fields);
}

void SettingsHudMediator::Show() {
    SettingsHudView& view = *View();
    // This only decides whether the button is seen; OnDeveloperButtonClick asks the same question
    // again before it opens anything.
    const bool debugBuild = game::GameConstants::IsDebugBuild(view.GetEngine().GetPlatform().device);
    if (view._developerButton != nullptr) view._developerButton->GetGameObject().SetActive(debugBuild);
    if (view._restorePurchasesButton != nullptr)
        view._restorePurchasesButton->GetGameObject().SetActive(false);
    JoystickVisibilityToggleVisibility();
    SoundTogglesVisibility();
    LanguageVisibility();
    GraphicsVisibility();
    // Availability is read once per showing and governs both buttons; their handlers ask again at
    // the tap.
    const bool backups = view.GetEngine().GetSaveTransfer().Available();
    for (engine::Button* button : {view._backUpButton, view._restoreBackupButton})
        if (button != nullptr) button->GetGameObject().SetActive(backups);

    if (view._closeButton != nullptr)
        _subscriptions.Add(view._closeButton->ON_CLICK, this, &SettingsHudMediator::OnCloseButtonClick);
    if (view._developerButton != nullptr)
        _subscriptions.Add(view._developerButton->ON_CLICK, this,
                           &SettingsHudMediator::OnDeveloperButtonClick);
    if (view._restorePurchasesButton != nullptr)
        _subscriptions.Add(view._restorePurchasesButton->ON_CLICK, this,
                           &SettingsHudMediator::OnRestoreButtonClick);
    if (view._joystickVisibilityToggle != nullptr)
        _subscriptions.Add(view._joystickVisibilityToggle->ON_VALUE_CHANGED, this,
                           &SettingsHudMediator::OnJoystickVisibilityToggleClick);
    if (view._soundToggle != nullptr)
        _subscriptions.Add(view._soundToggle->ON_VALUE_CHANGED, this,
                           &SettingsHudMediator::OnSoundToggleClick);
    if (view._musicToggle != nullptr)
        _subscriptions.Add(view._musicToggle->ON_VALUE_CHANGED, this,
                           &SettingsHudMediator::OnMusicToggleClick);
    if (view._languageButton != nullptr)
        _subscriptions.Add(view._languageButton->ON_CLICK, this, &SettingsHudMediator::OnLanguageButtonClick);
    if (view._vibrationToggle != nullptr)
        _subscriptions.Add(view._vibrationToggle->ON_VALUE_CHANGED, this,
                           &SettingsHudMediator::OnVibrationToggleClick);
    if (view._graphicsButton != nullptr)
        _subscriptions.Add(view._graphicsButton->ON_CLICK, this, &SettingsHudMediator::OnGraphicsButtonClick);
    if (view._backUpButton != nullptr)
        _subscriptions.Add(view._backUpButton->ON_CLICK, this, &SettingsHudMediator::OnBackUpButtonClick);
    if (view._restoreBackupButton != nullptr)
        _subscriptions.Add(view._restoreBackupButton->ON_CLICK, this,
                           &SettingsHudMediator::OnRestoreBackupButtonClick);
}

// Ends what Show subscribed, so a control's later event no longer reaches this mediator.
void SettingsHudMediator::Hide() {
    _subscriptions.ReleaseAll();
}

void SettingsHudMediator::OnCloseButtonClick() {
    InternalHide();
}

void SettingsHudMediator::OnDeveloperButtonClick() {
    // The developer button only shows in a development build; a tap that reached it otherwise
    // (a stale listener, a test) opens nothing.
    if (!game::GameConstants::IsDebugBuild(View()->GetEngine().GetPlatform().device)) return;
    _hudManager->ShowAdditional<DeveloperHudMediator>();
}

void SettingsHudMediator::OnBackUpButtonClick() {
    engine::Engine& engine = View()->GetEngine();
    engine::SaveTransfer& transfer = engine.GetSaveTransfer();
    if (transfer.Available()) transfer.BackUp(engine.GetPlatform().prefs);
}

void SettingsHudMediator::OnRestoreBackupButtonClick() {
    engine::SaveTransfer& transfer = View()->GetEngine().GetSaveTransfer();
    if (transfer.Available()) transfer.ChooseRestore();
}

// The choice is saved before the joystick is looked up, so it is kept even when the view has no
// joystick at that moment.
void SettingsHudMediator::OnJoystickVisibilityToggleClick(bool value) {
    config::GameModel& model = *_gameManager->Model;
    model.JoystickVisibility = value;
    model.Save();
    if (game::Joystick* joystick = _gameView->Joystick()) joystick->JoystickVisibility(value);
    JoystickVisibilityToggleVisibility();
}

void SettingsHudMediator::JoystickVisibilityToggleVisibility() {
    SettingsHudView* view = View();
    if (view == nullptr || view->_joystickVisibilityToggle == nullptr) return;
    // Setting the switch without a notification matters: a reported change would call
    // OnJoystickVisibilityToggleClick, which calls this method again.
    view->_joystickVisibilityToggle->SetIsOnWithoutNotify(_gameManager->Model->JoystickVisibility);
}

// The model is written first because SoundTogglesVisibility reads from it; refreshing before the
// assignment would flip the switch back to the old value.
void SettingsHudMediator::OnSoundToggleClick(bool value) {
    config::GameModel& model = *_gameManager->Model;
    model.Sound = value;
    model.Save();
    View()->GetEngine().GetSound().SetEffectsOn(value);
    SoundTogglesVisibility();
}

// Follows the same order as the sound switch: model, save, player, then refresh.
void SettingsHudMediator::OnMusicToggleClick(bool value) {
    config::GameModel& model = *_gameManager->Model;
    model.Music = value;
    model.Save();
    View()->GetEngine().GetSound().SetMusicOn(value);
    SoundTogglesVisibility();
}

void SettingsHudMediator::OnVibrationToggleClick(bool value) {
    engine::Haptics& haptics = View()->GetEngine().GetHaptics();
    if (!haptics.Available()) {
        // The tap may already have flipped the switch. The refresh turns it back off, and the
        // saved setting stays untouched.
        SoundTogglesVisibility();
        return;
    }
    // Vibration has its own save call and is read back with LoadVibration, so no model.Save()
    // follows as it does for sound and music.
    _gameManager->Model->SaveVibration(value);
    haptics.SetOn(value);
    SoundTogglesVisibility();
}

// Refreshes all three switches whichever one changed, so the handlers for sound, music and
// vibration share it.
void SettingsHudMediator::SoundTogglesVisibility() {
    SettingsHudView* view = View();
    if (view == nullptr) return;
    const config::GameModel& model = *_gameManager->Model;
    if (view->_soundToggle != nullptr) view->_soundToggle->SetIsOnWithoutNotify(model.Sound);
    if (view->_musicToggle != nullptr) view->_musicToggle->SetIsOnWithoutNotify(model.Music);
    if (view->_vibrationToggle != nullptr) {
        const engine::Haptics& haptics = view->GetEngine().GetHaptics();
        // With vibration saved as on, a device that cannot vibrate still shows the switch off and
        // locked, while the saved value stays on.
        view->_vibrationToggle->SetIsOnWithoutNotify(haptics.Available() && model.LoadVibration());
        view->_vibrationToggle->Interactable = haptics.Available();
    }
}

void SettingsHudMediator::OnLanguageButtonClick() {
    engine::Engine& engine = View()->GetEngine();
    engine::Localization& texts = engine.GetLocalization();
    // The next language is worked out from the one in use, so repeated taps step onward from the
    // current choice.
    config::ChooseLanguage(texts, engine.GetPlatform().prefs, config::NextLanguage(texts));
    LanguageVisibility();
}

// Shows the language the localization reports as current, so a handler must switch the language
// before calling this.
void SettingsHudMediator::LanguageVisibility() {
    SettingsHudView* view = View();
    if (view == nullptr || view->_languageText == nullptr) return;
    const engine::Localization& texts = view->GetEngine().GetLocalization();
    view->_languageText->SetText(texts.LanguageName(texts.Language()));
}

void SettingsHudMediator::OnGraphicsButtonClick() {
    engine::Engine& engine = View()->GetEngine();
    engine::PrefsStore& prefs = engine.GetPlatform().prefs;
    // The step starts from the saved setting, not from the engine's state: what the preferences
    // hold decides which setting comes next.
    config::ChooseGraphics(engine, prefs, config::NextGraphics(config::SavedGraphics(prefs)));
    GraphicsVisibility();
}

// Reads the setting back from the preferences, so the label is right only once ChooseGraphics has
// stored the choice.
void SettingsHudMediator::GraphicsVisibility() {
    SettingsHudView* view = View();
    if (view == nullptr || view->_graphicsText == nullptr) return;
    engine::Engine& engine = view->GetEngine();
    view->_graphicsText->SetLocal(config::GraphicsLabel(config::SavedGraphics(engine.GetPlatform().prefs)));
}

// An ID missing from the product map, or a product with another reward such as cash, changes
// nothing here. Only a no-adverts product sets the flag and saves.
void SettingsHudMediator::OnProductPurchased(const std::string& productID) {
    const auto product = _config->ShopProductIAPMap.find(productID);
    if (product == _config->ShopProductIAPMap.end() ||
        product->second.Reward != config::ShopProductReward::NoAds)
        return;
    config::GameModel& model = *_gameManager->Model;
    model.IsNoAds = true;
    model.Save();
}

}  // namespace ui
