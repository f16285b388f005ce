#pragma once

#include <string_view>
#include <vector>

#include "core/BehaviourComponent.h"
#include "hud/BaseHud.h"
#include "hud/HudViews.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {
class CameraController;
class Joystick;

// The game's view on the boot object: the scene side of the game that outlives hotel visits — the
// player's figure, the camera rig, the joystick, every panel view and the two lights.
class GameView : public core::BehaviourComponent, public ui::IHudViews {
public:
    // How the panel background keeps its shape on a development tablet.
    enum class HudBGLayout { Portrait, WidthControlsHeight, HeightControlsWidth };
    static constexpr float kWideAspectRatio = 1.77777f;  // width ÷ height, when the screen is wider than tall
    static constexpr float kTallAspectRatio = 0.5625f;

    engine::GameObject* PlayerView() const { return _playerView; }
    // Set at load: content without them does not load.
    game::Joystick* Joystick() const { return _joystick; }
    game::CameraController* CameraController() const { return _cameraController; }
    // Panels and flying sprites hold the player still while they are up.
    void SetJoystickEnabled(bool enabled) const;
    engine::GameObject* Light() const { return _light; }
    engine::GameObject* UILight() const { return _uiLight; }
    engine::RectTransform* HudBG() const { return _hudBG; }
    const std::vector<ui::BaseHud*>& Huds() const override { return _huds; }

    // A development build on an iPad keeps a layout that can turn to landscape; everything else is
    // held in portrait.
    void SetHudBG();
    static HudBGLayout ChooseHudBGLayout(bool developmentBuild, std::string_view modelName, int screenWidth,
                                         int screenHeight);

    // Set from content.
    engine::GameObject* _playerView = nullptr;
    std::vector<ui::BaseHud*> _huds;
    game::Joystick* _joystick = nullptr;
    game::CameraController* _cameraController = nullptr;  // the camera rig
    engine::RectTransform* _hudBG = nullptr;              // the panel background
    engine::GameObject* _light = nullptr;
    engine::GameObject* _uiLight = nullptr;

protected:
    void Awake() override;
};

}  // namespace game
