#pragma once

#include "hud/BaseHud.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace ui {

// The settings panel: the joystick visibility, sound, music and vibration switches, the close button, the
// restore-purchases button (kept hidden: the game sells nothing to restore yet) and, in development builds,
// the way to the developer panel.
class SettingsHudView : public BaseHud {
public:
    engine::Button* CloseButton() const { return _closeButton; }
    engine::Button* DeveloperButton() const { return _developerButton; }
    engine::Button* RestorePurchasesButton() const { return _restorePurchasesButton; }
    engine::Toggle* JoystickVisibilityToggle() const { return _joystickVisibilityToggle; }
    engine::Toggle* SoundToggle() const { return _soundToggle; }
    engine::Toggle* MusicToggle() const { return _musicToggle; }
    engine::Toggle* VibrationToggle() const { return _vibrationToggle; }

    // Set from content.
    engine::Button* _closeButton = nullptr;
    engine::Button* _developerButton = nullptr;
    engine::Button* _restorePurchasesButton = nullptr;
    engine::Toggle* _joystickVisibilityToggle = nullptr;
    engine::Toggle* _soundToggle = nullptr;
    engine::Toggle* _musicToggle = nullptr;
    engine::Button* _languageButton = nullptr;  // shows the language in use; a tap takes the next
    engine::Text* _languageText = nullptr;
    engine::Toggle* _vibrationToggle = nullptr;  // off and still where the device cannot vibrate
    engine::Button* _graphicsButton = nullptr;   // shows the graphics setting; a tap takes the next
    engine::Text* _graphicsText = nullptr;
    engine::Button* _backUpButton = nullptr;  // shown where the platform offers a backup file
    engine::Button* _restoreBackupButton = nullptr;

protected:
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}
};

}  // namespace ui
