#pragma once

#include <memory>
#include <string>

#include "core/SubscriptionSet.h"
#include "hud/Mediator.h"
#include "panels/SettingsHudView.h"

namespace config {
class GameConfig;
}
namespace game {
class GameView;
}
namespace level {
class GameManager;
}

namespace ui {

class HudManager;

// The settings panel: switches the joystick's ring and knob on or off (saved; steering works
// either way), the sound effects and the music (saved, and heard at once), and, in a development
// build, opens the developer panel over itself; chooses the language of every text and the
// graphics setting (both saved, and applied at once).
class SettingsHudMediator : public Mediator<SettingsHudView> {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;

    void OnCloseButtonClick();
    void OnDeveloperButtonClick();
    void OnRestoreButtonClick() {}
    void OnJoystickVisibilityToggleClick(bool value);
    // The switch shows the saved setting, without reporting a change.
    void JoystickVisibilityToggleVisibility();
    void OnSoundToggleClick(bool value);
    void OnMusicToggleClick(bool value);
    void OnVibrationToggleClick(bool value);
    // The sound and music switches show the saved settings, without reporting a change.
    void SoundTogglesVisibility();
    // Switches every text to the next language at once, and keeps the choice.
    void OnLanguageButtonClick();
    void LanguageVisibility();
    // Switches to the next graphics setting at once (frame rate and resolution), and keeps it.
    void OnGraphicsButtonClick();
    void GraphicsVisibility();
    // Where the platform offers a backup file (the browser): hands the player one, or asks for one
    // to restore the save from.
    void OnBackUpButtonClick();
    void OnRestoreBackupButtonClick();
    // For a store integration: a product with the no-adverts reward switches interstitials off.
    void OnProductPurchased(const std::string& productID);

protected:
    void Show() override;
    void Hide() override;

private:
    std::shared_ptr<HudManager> _hudManager;
    std::shared_ptr<config::GameConfig> _config;
    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<game::GameView> _gameView;
    core::SubscriptionSet _subscriptions;
};

}  // namespace ui
