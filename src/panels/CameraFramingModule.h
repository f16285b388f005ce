#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/RectTransform.h"
#include "world/Module.h"

namespace core {
class Timer;
}
namespace game {
class GameView;
}
namespace level {
class GameManager;
}

namespace ui {

class HudManager;

// Tells the camera rig what it must keep in view: every place of the area the player stands in
// (the nearest place's area), clear of the gameplay panel's bar and buttons. While
// another panel has the joystick off, the framing stays as it was, so opening a panel does not
// move the view.
class CameraFramingModule : public game::Module {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;

    // The world points framed for a player at `player`: a few per place of its area.
    static std::vector<glm::vec3> FramedPoints(const level::GameManager& manager, const glm::vec3& player);
    // The screen rectangles of the gameplay panel's widgets: its top bar and side buttons.
    static std::vector<engine::Rect> HudRects(const HudManager& hudManager);

protected:
    void Exit() override;

private:
    void OnTick();

    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<game::GameView> _gameView;
    std::shared_ptr<HudManager> _hudManager;
    std::shared_ptr<core::Timer> _timer;

    static constexpr int kTicksBetweenHudRects = 15;
    std::vector<engine::Rect> _hudRects;
    glm::vec2 _hudRectsScreen{0.0f};
    int _ticksSinceHudRects = kTicksBetweenHudRects;
};

}  // namespace ui
