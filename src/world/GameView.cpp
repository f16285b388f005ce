/*
 * Shapes the panel background to the screen when the component awakes, and passes the steering
 * switch on to the joystick. SetHudBG gathers the device and screen facts, lets ChooseHudBGLayout
 * turn them into a layout and writes the result to the background's ratio fitter. The choice
 * depends on its arguments alone, so it can be tried out without an engine.
 */
#include "world/GameView.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/RectTransform.h"
#include "world/Joystick.h"

namespace game {

void GameView::Awake() {
    SetHudBG();
}

void GameView::SetJoystickEnabled(bool enabled) const {
    if (_joystick != nullptr) _joystick->SetEnabled(enabled);
}

GameView::HudBGLayout GameView::ChooseHudBGLayout(bool developmentBuild, std::string_view modelName,
                                                  int screenWidth, int screenHeight) {
    // The same prefix rule as GameConstants::IsDeveloperIPad; change the two together.
    if (!developmentBuild || !modelName.starts_with("iPad")) return HudBGLayout::Portrait;
    // A square screen counts as tall: 1024 x 768 gives WidthControlsHeight, 1024 x 1024 gives
    // HeightControlsWidth.
    return screenHeight < screenWidth ? HudBGLayout::WidthControlsHeight : HudBGLayout::HeightControlsWidth;
}

void GameView::SetHudBG() {
    engine::Engine& engine = GetEngine();
    const engine::Device& device = engine.GetPlatform().device;
    const engine::Screen& screen = engine.GetScreen();
    const HudBGLayout layout =
        ChooseHudBGLayout(device.IsDevelopmentBuild(), device.ModelName(), screen.Width, screen.Height);
    // The background and its fitter are both optional; without either one, the cases below change
    // nothing.
    engine::AspectRatioFitter* fitter =
        _hudBG != nullptr ? _hudBG->GetGameObject().GetComponent<engine::AspectRatioFitter>() : nullptr;
    switch (layout) {
        case HudBGLayout::Portrait:
            // Locking the screen to portrait: the window only ever opens in portrait, so there is
            // nothing to turn.
            break;
        case HudBGLayout::WidthControlsHeight:
            if (fitter != nullptr) {
                fitter->Mode = engine::AspectMode::WidthControlsHeight;
                // A width of 1600 gives a height of about 900.
                fitter->AspectRatio = kWideAspectRatio;
            }
            break;
        case HudBGLayout::HeightControlsWidth:
            if (fitter != nullptr) {
                fitter->Mode = engine::AspectMode::HeightControlsWidth;
                // A height of 1600 gives a width of 900.
                fitter->AspectRatio = kTallAspectRatio;
            }
            break;
    }
}

}  // namespace game
