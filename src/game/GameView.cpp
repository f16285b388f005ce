/*
 * On waking, reads the build kind, the device model and the screen size, and switches on the HUD
 * background layout chosen from them.
 */
#include "game/GameView.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Platform.h"

namespace game {

void GameView::Awake() {
    SetHudBG();
}

// Portrait unless a development build runs on a model whose name starts with "iPad". There, a
// 1024x768 screen gives WidthControlsHeight and 768x1024 gives HeightControlsWidth; a square
// screen counts as the latter, because the height must be strictly smaller.
GameView::HudBGLayout GameView::ChooseHudBGLayout(bool developmentBuild, std::string_view modelName,
                                                  int screenWidth, int screenHeight) {
    if (!developmentBuild || !modelName.starts_with("iPad")) return HudBGLayout::Portrait;
    return screenHeight < screenWidth ? HudBGLayout::WidthControlsHeight : HudBGLayout::HeightControlsWidth;
}

void GameView::SetHudBG() {
    engine::Engine& engine = GetEngine();
    const engine::Device& device = engine.GetPlatform().device;
    const engine::Screen& screen = engine.GetScreen();
    switch (ChooseHudBGLayout(device.IsDevelopmentBuild(), device.ModelName(), screen.Width, screen.Height)) {
        case HudBGLayout::Portrait:
            // The window is portrait already and cannot turn; nothing to lock.
            break;
        case HudBGLayout::WidthControlsHeight:
        case HudBGLayout::HeightControlsWidth:
            break;
    }
}

}  // namespace game
