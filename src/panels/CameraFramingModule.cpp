#include "panels/CameraFramingModule.h"

#include <limits>
#include <typeindex>

#include <glm/geometric.hpp>

#include "core/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Screen.h"
#include "hud/HudManager.h"
#include "level/entity/EntityModel.h"
#include "level/entity/Place.h"
#include "level/utility/UtilityController.h"
#include "level/utility/UtilityModel.h"
#include "level/world/GameManager.h"
#include "level/world/Kinds.h"
#include "panels/GamePlayHudView.h"
#include "world/CameraController.h"
#include "world/GameView.h"
#include "world/Joystick.h"

namespace ui {
namespace {

// Metres round a place's spot that are framed with it: its room or counter, not only its centre.
constexpr float kPlaceReach = 1.0f;
constexpr float kPlaceHeight = 2.0f;  // metres: the walls and the label above the floor
// A widget as big as a quarter of the screen is a backdrop, not something to keep clear.
constexpr float kLargestWidgetShare = 0.25f;

struct Spot {
    glm::vec3 position;
    int area;
};

// The lobby's places (area 0) belong with the first area.
int AreaOf(int area) {
    return area == 0 ? 1 : area;
}

std::vector<Spot> Spots(const level::GameManager& manager) {
    const std::vector<level::Place*> places = manager.Places();
    std::vector<Spot> spots;
    spots.reserve(places.size() + 1);
    for (level::Place* place : places) {
        const std::shared_ptr<level::EntityModel> model = place->PlaceModel();
        const level::Kind* kind = model != nullptr ? level::FindKind(model->Type) : nullptr;
        if (kind != nullptr && kind->framedWithItsArea)
            spots.push_back({place->PlaceTransform().Position(), model->Area});
    }
    // The utility room is not a place of its own (nothing to buy), but its shelves are acted on.
    if (manager.Utility)
        spots.push_back({manager.Utility->Transform().Position(), manager.Utility->Model()->Area});
    return spots;
}

}  // namespace

void CameraFramingModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&CameraFramingModule::_gameManager);
    fields.Private(&CameraFramingModule::_gameView);
    fields.Private(&CameraFramingModule::_hudManager);
    fields.Private(&CameraFramingModule::_timer);
}

void CameraFramingModule::Initialize() {
    _subscriptions.Add(_timer->TICK(), this, &CameraFramingModule::OnTick);
}

void CameraFramingModule::Exit() {
    if (game::CameraController* rig = _gameView->CameraController()) rig->ClearFraming();
}

std::vector<glm::vec3> CameraFramingModule::FramedPoints(const level::GameManager& manager,
                                                         const glm::vec3& player) {
    const std::vector<Spot> spots = Spots(manager);
    int area = 0;
    float nearest = std::numeric_limits<float>::max();
    for (const Spot& spot : spots) {
        const float distance = glm::distance(spot.position, player);
        if (distance < nearest) {
            nearest = distance;
            area = AreaOf(spot.area);
        }
    }
    // Not the player itself: the rig follows it anyway, and the framing then stays the same while
    // the player walks about its area.
    std::vector<glm::vec3> points;
    points.reserve(5 * spots.size());
    for (const Spot& spot : spots) {
        if (AreaOf(spot.area) != area) continue;
        const glm::vec3 floor(spot.position.x, player.y, spot.position.z);
        for (const glm::vec3 corner :
             {glm::vec3(-kPlaceReach, 0, -kPlaceReach), glm::vec3(kPlaceReach, 0, -kPlaceReach),
              glm::vec3(-kPlaceReach, 0, kPlaceReach), glm::vec3(kPlaceReach, 0, kPlaceReach)})
            points.push_back(floor + corner);
        points.push_back(floor + glm::vec3(0, kPlaceHeight, 0));
    }
    return points;
}

std::vector<engine::Rect> CameraFramingModule::HudRects(const HudManager& hudManager) {
    std::vector<engine::Rect> rects;
    const IHud& hud = hudManager.FindView(typeid(GamePlayHudView));
    engine::GameObject& panel = hud.HudObject();
    if (!panel.ActiveInHierarchy()) return rects;
    auto* panelRect = panel.GetComponent<engine::RectTransform>();
    const float screenArea = panelRect != nullptr
                                 ? panelRect->ScreenRect().Size.x * panelRect->ScreenRect().Size.y
                                 : std::numeric_limits<float>::max();
    for (size_t i = 0; i < panel.ChildCount(); ++i) {
        engine::GameObject& widget = panel.Child(i);
        if (!widget.ActiveSelf()) continue;
        auto* rect = widget.GetComponent<engine::RectTransform>();
        if (rect == nullptr) continue;
        const engine::Rect screen = rect->ScreenRect();
        if (screen.Size.x <= 0.0f || screen.Size.y <= 0.0f) continue;
        if (screen.Size.x * screen.Size.y > kLargestWidgetShare * screenArea) continue;
        rects.push_back(screen);
    }
    return rects;
}

void CameraFramingModule::OnTick() {
    game::CameraController* rig = _gameView->CameraController();
    const game::Joystick* joystick = _gameView->Joystick();
    if (rig == nullptr) return;
    if (joystick != nullptr && !joystick->IsActiveAndEnabled()) return;
    const std::optional<glm::vec3> player = _gameManager->FindPlayerPosition();
    if (!player) return;
    // The HUD's rectangles cost a layout walk each; its bar and buttons move only with the screen
    // or a panel's change, so a few looks a second keep them current.
    const glm::vec2 screen = rig->Camera() != nullptr ? rig->Camera()->PixelSize() : glm::vec2(0.0f);
    if (++_ticksSinceHudRects >= kTicksBetweenHudRects || screen != _hudRectsScreen) {
        _hudRects = HudRects(*_hudManager);
        _hudRectsScreen = screen;
        _ticksSinceHudRects = 0;
    }
    rig->SetFraming(FramedPoints(*_gameManager, *player), _hudRects);
}

}  // namespace ui
