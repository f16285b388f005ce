#include "app/driver/InputCommands.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/GameRuntime.h"
#include "app/driver/DriverArgs.h"
#include "app/driver/DriverSession.h"
#include "config/GameModel.h"
#include "config/InventoryType.h"
#include "core/Context.h"
#include "engine/Engine.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/CameraController.h"
#include "game/GameView.h"
#include "game/Joystick.h"
#include "game/flow/GameStartBehaviour.h"
#include "level/inventory/InventoryController.h"
#include "level/player/PlayerController.h"
#include "level/player/PlayerModel.h"
#include "level/player/PlayerView.h"
#include "level/world/GameManager.h"

namespace app {
namespace {

constexpr int kFinger = 0;
// Metres; closer than this to a corner of the way, the walk heads for the next one. The path is
// sought again every frame, so a corner left behind drops out of it by itself.
constexpr float kCornerReached = 0.05f;
constexpr std::int64_t kDefaultWalkFrames = 1200;  // 20 s of game time at 60 frames per second
constexpr float kArrivalDistance = 0.3f;           // metres, across the floor

template <class T>
std::shared_ptr<T> FromContext(const GameRuntime& runtime) {
    const auto& context = runtime.Boot().Context();
    if (!context || !context->Contains<T>()) return nullptr;
    return context->Get<T>();
}

game::Joystick* FindJoystick(const GameRuntime& runtime) {
    const auto view = FromContext<game::GameView>(runtime);
    engine::GameObject* object = view ? view->Joystick() : nullptr;
    return object != nullptr ? object->GetComponent<game::Joystick>() : nullptr;
}

game::CameraController* FindCameraRig(const GameRuntime& runtime) {
    const auto view = FromContext<game::GameView>(runtime);
    engine::GameObject* object = view ? view->CameraController() : nullptr;
    return object != nullptr ? object->GetComponent<game::CameraController>() : nullptr;
}

std::shared_ptr<level::PlayerController> FindPlayer(const GameRuntime& runtime) {
    const auto manager = FromContext<level::GameManager>(runtime);
    return manager ? manager->Player : nullptr;
}

glm::vec2 ScreenCentre(engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) return rect->ScreenRect().Center();
    const glm::vec3 position = object.GetTransform().Position();
    return {position.x, position.y};
}

bool IsSelfOrBelow(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

// The finger the driver moves, and the joystick hold it keeps up across commands.
class InputDriver {
public:
    explicit InputDriver(GameRuntime& runtime) : _runtime(runtime) {}

    engine::Json Touch(const DriverArgs& args) {
        const std::string usage = "touch down X Y | touch move X Y | touch up";
        if (args.Empty()) throw DriverError("usage: " + usage);
        const std::string& action = args[0];
        if (action == "up") {
            args.RequireCount(1, 1, usage);
            if (!_down) throw DriverError("no touch is down");
            Up();
            return nullptr;
        }
        if (action != "down" && action != "move") throw DriverError("usage: " + usage);
        args.RequireCount(3, 3, usage);
        const glm::vec2 position(static_cast<float>(ParseNumber(args[1], "X")),
                                 static_cast<float>(ParseNumber(args[2], "Y")));
        if (action == "down") {
            if (_down) throw DriverError("a touch is down already; send touch up first");
            Down(position);
        } else {
            if (!_down) throw DriverError("no touch is down; send touch down X Y first");
            Move(position);
        }
        _holdingStick = false;
        return nullptr;
    }

    engine::Json Stick(const DriverArgs& args) {
        const std::string usage = "stick H V | stick release";
        if (args.Count() == 1 && args[0] == "release") {
            if (_down) Up();
            RunFrames(1);
            return TouchedReply();
        }
        args.RequireCount(2, 2, usage);
        glm::vec2 direction(static_cast<float>(ParseNumber(args[0], "H")),
                            static_cast<float>(ParseNumber(args[1], "V")));
        // The stick reaches no further than its ring: longer directions are pushed to the rim.
        if (glm::length(direction) > 1.0f) direction = glm::normalize(direction);
        Hold(direction);
        RunFrames(1);
        if (!Joystick().IsTouched()) {
            Up();
            RunFrames(1);
            throw DriverError("the joystick did not take the touch (it is disabled or something covers it)");
        }
        return TouchedReply();
    }

    glm::vec2 NextCorner(const glm::vec3& position, const glm::vec2& target) {
        engine::Navigation& navigation = _runtime.Engine().GetNavigation();
        if (!navigation.HasMesh()) return target;
        const std::vector<glm::vec3> path = navigation.FindPath(position, {target.x, position.y, target.y});
        for (const glm::vec3& corner : path) {
            if (glm::distance(glm::vec2(corner.x, corner.z), glm::vec2(position.x, position.z)) >
                kCornerReached)
                return {corner.x, corner.z};
        }
        return target;
    }

    engine::Json Walk(const DriverArgs& args) {
        const std::string usage = "walk X Z [max FRAMES]";
        std::int64_t most = kDefaultWalkFrames;
        if (args.Count() == 4 && args[2] == "max") {
            most = ParseCount(args[3], "max");
        } else {
            args.RequireCount(2, 2, usage);
        }
        const glm::vec2 target(static_cast<float>(ParseNumber(args[0], "X")),
                               static_cast<float>(ParseNumber(args[1], "Z")));
        if (FindPlayer(_runtime) == nullptr) throw DriverError("no player: no hotel is being played yet");
        Joystick();

        engine::Json reply = engine::Json::object();
        std::int64_t frames = 0;
        bool arrived = false;
        for (;; ++frames) {
            const auto player = FindPlayer(_runtime);
            if (player == nullptr)
                throw DriverError("the player went away after " + std::to_string(frames) + " frames");
            const glm::vec3 position = player->ViewTransform().Position();
            const glm::vec2 toTarget = target - glm::vec2(position.x, position.z);
            if (glm::length(toTarget) < kArrivalDistance) {
                arrived = true;
                break;
            }
            if (frames == most) break;
            // Steers as a person would: towards the next corner of the way round the counters and
            // walls, or straight at the target when the walkable surface does not reach it.
            const glm::vec2 toCorner = NextCorner(position, target) - glm::vec2(position.x, position.z);
            // The stick steers relative to the camera rig's yaw: up walks away from the camera.
            const float heading = std::atan2(toCorner.x, toCorner.y);
            const game::CameraController* rig = FindCameraRig(_runtime);
            const float cameraYaw =
                rig != nullptr ? glm::radians(rig->GetTransform().LocalEulerAngles().y) : 0.0f;
            Hold({std::sin(heading - cameraYaw), std::cos(heading - cameraYaw)});
            RunFrames(1, frames);
        }
        if (_down) Up();
        RunFrames(1, frames);
        reply["arrived"] = arrived;
        if (!arrived) reply["timeout"] = true;
        reply["frames"] = frames;
        if (const auto player = FindPlayer(_runtime)) {
            const glm::vec3 position = player->ViewTransform().Position();
            reply["position"] = {position.x, position.y, position.z};
        }
        return reply;
    }

    engine::Json Click(const DriverArgs& args) {
        if (args.Empty()) throw DriverError("usage: click NAME");
        const std::string name(args.RestFrom(0));
        std::vector<engine::Button*> matches;
        for (engine::Scene* scene : _runtime.Engine().Scenes()) {
            for (engine::GameObject* root : scene->RootObjects()) {
                for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
                    engine::GameObject& object = button->GetGameObject();
                    if (!button->IsActiveAndEnabled() || !button->Interactable) continue;
                    if (object.Name() == name || object.Path() == name) matches.push_back(button);
                }
            }
        }
        if (matches.empty()) throw DriverError("no active, interactable button named " + name);
        if (matches.size() > 1) {
            std::string paths;
            for (const engine::Button* button : matches) paths += " " + button->GetGameObject().Path();
            throw DriverError("several buttons are named " + name + ", give a path:" + paths);
        }
        engine::GameObject& object = matches.front()->GetGameObject();
        engine::EventSystem& input = _runtime.Engine().GetEventSystem();
        input.UpdateLayout();
        const glm::vec2 centre = ScreenCentre(object);
        engine::GameObject* hit = input.Raycast(centre);
        if (!IsSelfOrBelow(hit, object)) {
            throw DriverError("button " + object.Path() + " is covered by " +
                              (hit ? hit->Path() : "nothing it can be hit through"));
        }
        // The tap may close the panel and destroy the button: its path is taken first.
        const std::string path = object.Path();
        if (_down) Up();
        Down(centre);
        Up();
        RunFrames(1);
        return {{"button", path}};
    }

private:
    game::Joystick& Joystick() const {
        game::Joystick* joystick = FindJoystick(_runtime);
        if (joystick == nullptr) throw DriverError("the game has no joystick");
        return *joystick;
    }

    // Holds the finger on the joystick's input area, pushed towards `direction` (length ≤ 1). The
    // ring settles where the finger first moves, so a fresh hold moves one pixel before it pushes.
    void Hold(const glm::vec2& direction) {
        game::Joystick& joystick = Joystick();
        if (!_holdingStick || !_down) {
            if (_down) Up();
            const glm::vec2 centre = ScreenCentre(joystick.GetGameObject());
            Down(centre);
            _anchor = centre + glm::vec2(0.0f, 1.0f);
            Move(_anchor);
            _holdingStick = true;
        }
        float pixelsPerUnit = 1.0f;
        if (joystick._background != nullptr)
            pixelsPerUnit = joystick._background->GetTransform().LossyScale().x;
        Move(_anchor + direction * game::Joystick::_maxRadius * pixelsPerUnit);
    }

    void Down(const glm::vec2& position) {
        _runtime.Engine().GetEventSystem().PointerDown(kFinger, position);
        _position = position;
        _down = true;
    }
    void Move(const glm::vec2& position) {
        _runtime.Engine().GetEventSystem().PointerMove(kFinger, position);
        _position = position;
    }
    void Up() {
        _runtime.Engine().GetEventSystem().PointerUp(kFinger, _position);
        _down = false;
        _holdingStick = false;
    }

    void RunFrames(std::int64_t count, std::int64_t before = 0) {
        for (std::int64_t done = 0; done < count; ++done) {
            try {
                _runtime.Frame();
            } catch (const std::exception& error) {
                throw DriverError("the game failed after " + std::to_string(before + done) +
                                  " frames: " + error.what());
            }
        }
    }

    engine::Json TouchedReply() const {
        const game::Joystick* joystick = FindJoystick(_runtime);
        return {{"touched", joystick != nullptr && joystick->IsTouched()}};
    }

    GameRuntime& _runtime;
    bool _down = false;
    bool _holdingStick = false;
    glm::vec2 _position{0.0f};  // screen pixels, where the finger is
    glm::vec2 _anchor{0.0f};    // where the joystick's ring sits under the held finger
};

}  // namespace

void AddInputCommands(DriverSession& session, GameRuntime& runtime) {
    auto input = std::make_shared<InputDriver>(runtime);
    session.AddCommand("touch", [input](const DriverArgs& args) { return input->Touch(args); });
    session.AddCommand("stick", [input](const DriverArgs& args) { return input->Stick(args); });
    session.AddCommand("walk", [input](const DriverArgs& args) { return input->Walk(args); });
    session.AddCommand("click", [input](const DriverArgs& args) { return input->Click(args); });
}

engine::Json PlayerStateJson(const GameRuntime& runtime) {
    const auto manager = FromContext<level::GameManager>(runtime);
    if (!manager || !manager->Player) return nullptr;
    const level::PlayerController& player = *manager->Player;
    const glm::vec3 position = player.ViewTransform().Position();
    // What is on the player's back, bottom first, and the saved list of carried goods, which also
    // holds goods still on their way into a cabin and any beyond the character's capacity.
    engine::Json carrying = engine::Json::array();
    if (player.Model()) {
        for (const auto& good : player.Model()->Inventories)
            carrying.push_back(std::string(config::InventoryTypeName(good->Type())));
    }
    engine::Json saved = engine::Json::array();
    if (manager->Model) {
        for (config::InventoryType type : manager->Model->InventoryTypes) {
            saved.push_back(std::string(config::InventoryTypeName(type)));
        }
    }
    std::string state;
    if (const auto current = player.Current()) {
        state = player.View().CurrentState();
    }
    return {{"position", {position.x, position.y, position.z}},
            {"state", state},
            {"carrying", carrying},
            {"carryingSaved", saved}};
}

engine::Json JoystickStateJson(const GameRuntime& runtime) {
    const game::Joystick* joystick = FindJoystick(runtime);
    if (joystick == nullptr) return nullptr;
    return {{"enabled", joystick->IsActiveAndEnabled()}, {"touched", joystick->IsTouched()}};
}

}  // namespace app
