/*
 * Plays the game through its own input path and reports what is on screen. One InputDriver, shared
 * by touch, stick, walk, click and slider, keeps a single finger whose state lasts from one
 * command to the next; it sends pointer events to the event system and, except for touch, runs
 * frames so that the game reacts. Click and slider search the loaded scenes for their object and
 * check that nothing covers it before pressing. The functions at the end build JSON snapshots of
 * the player, the joystick and the view without running a frame.
 */
#include "app/driver/InputCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/GameRuntime.h"
#include "app/driver/DriverArgs.h"
#include "app/driver/DriverSession.h"
#include "config/GameModel.h"
#include "config/InventoryType.h"
#include "core/Context.h"
#include "engine/Engine.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldLabels.h"
#include "flow/GameStartBehaviour.h"
#include "level/inventory/InventoryController.h"
#include "level/player/PlayerController.h"
#include "level/player/PlayerModel.h"
#include "level/player/PlayerView.h"
#include "level/world/GameManager.h"
#include "world/CameraController.h"
#include "world/GameView.h"
#include "world/Joystick.h"

namespace app {
namespace {

// All pointer events carry this one id, so a new press has to follow the release of the last one.
constexpr int kFinger = 0;
// Metres; closer than this to a corner of the way, the walk heads for the next one. The path is
// sought again every frame, so a corner left behind drops out of it by itself.
constexpr float kCornerReached = 0.05f;
constexpr std::int64_t kDefaultWalkFrames = 1200;  // 20 s of game time at 60 frames per second
constexpr float kArrivalDistance = 0.3f;           // metres, across the floor

// Metres a walk's target may lie beyond the outline of the hotel's floors (the walk stops at the
// edge); further out it is an error, not a search across kilometres of nothing.
constexpr float kOffFloorMargin = 2.0f;

// A rectangle across the floor, so the second component of each corner is a world z and is printed
// as z in the walk's error message.
struct FloorBounds {
    glm::vec2 min{0.0f};  // x, z
    glm::vec2 max{0.0f};
};

// The outline, across the floor, of every walkable box of the loaded scenes, walkable now or not
// yet (the floor of an area not bought is hidden, and a walk towards it ends at its wall); none
// without one.
std::optional<FloorBounds> FloorOutline(engine::Engine& engine) {
    std::optional<FloorBounds> bounds;
    for (engine::Scene* scene : engine.Scenes()) {
        for (engine::GameObject* root : scene->RootObjects()) {
            for (const engine::NavMeshSource* source :
                 root->GetComponentsInChildren<engine::NavMeshSource>(true)) {
                if (source->Kind != engine::NavMeshSourceKind::Walkable) continue;
                const glm::mat4& world = source->GetTransform().LocalToWorldMatrix();
                const glm::vec3 half = source->Size * 0.5f;
                // Bits 0, 1 and 2 of the corner number pick the sign of x, y and z, so 0 to 7
                // visit all eight: 5 is +x, -y, +z. All are needed, as a rotated or tilted box can
                // have its outermost point at any of them.
                for (int corner = 0; corner < 8; ++corner) {
                    const glm::vec3 local = source->Offset + glm::vec3(corner & 1 ? half.x : -half.x,
                                                                       corner & 2 ? half.y : -half.y,
                                                                       corner & 4 ? half.z : -half.z);
                    const glm::vec3 point(world * glm::vec4(local, 1.0f));
                    const glm::vec2 across(point.x, point.z);
                    // The first point starts both limits. Starting from zero would pull the origin
                    // into the outline of a floor that lies elsewhere.
                    if (!bounds) bounds = FloorBounds{across, across};
                    bounds->min = glm::min(bounds->min, across);
                    bounds->max = glm::max(bounds->max, across);
                }
            }
        }
    }
    return bounds;
}

// To a tenth of a metre, without a trailing ".0".
std::string Metres(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f", static_cast<double>(value));
    std::string metres(text);
    // 12.04 prints as 12.0 and becomes 12.
    if (metres.ends_with(".0")) metres.resize(metres.size() - 2);
    // A small negative value such as -0.04 prints as -0.0 and loses its ending, which would leave
    // "-0".
    return metres == "-0" ? "0" : metres;
}

// Gives null both when the game has no context and when the context lacks the type, so callers
// must test the result. Contains is asked first, so Get runs only for a type that is there.
template <class T>
std::shared_ptr<T> FromContext(const GameRuntime& runtime) {
    const auto& context = runtime.Boot().Context();
    if (!context || !context->Contains<T>()) return nullptr;
    return context->Get<T>();
}

// Looked up again for each use and not kept between commands, because a reload destroys scene
// objects and a stored pointer would dangle.
game::Joystick* FindJoystick(const GameRuntime& runtime) {
    const auto view = FromContext<game::GameView>(runtime);
    return view ? view->Joystick() : nullptr;
}

game::CameraController* FindCameraRig(const GameRuntime& runtime) {
    const auto view = FromContext<game::GameView>(runtime);
    return view ? view->CameraController() : nullptr;
}

std::shared_ptr<level::PlayerController> FindPlayer(const GameRuntime& runtime) {
    const auto manager = FromContext<level::GameManager>(runtime);
    return manager ? manager->Player : nullptr;
}

// An object without a RectTransform gives the x and y of its position, taken as screen coordinates
// unchanged.
glm::vec2 ScreenCentre(engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) return rect->ScreenRect().Center();
    const glm::vec3 position = object.GetTransform().Position();
    return {position.x, position.y};
}

// Climbs the parents, so a hit on a button's label or icon counts as a hit on the button.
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

    // Sends one pointer event and runs no frame, so a script decides with `step` how long a press
    // or a drag lasts. The tests of `_down` keep presses and releases in pairs.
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
        // A touch placed by hand ends the stick's hold. The next Hold then lifts the finger and
        // presses anew instead of moving it from an anchor that no longer fits.
        _holdingStick = false;
        return nullptr;
    }

    // Leaves the stick held after the reply, so later `step` commands run with it pushed until
    // `stick release` or another command lifts the finger. Releasing with no finger down is no
    // error and still runs a frame.
    engine::Json Stick(const DriverArgs& args) {
        const std::string usage = "stick H V | stick release";
        if (args.Count() == 1 && args[0] == "release") {
            if (_down) Up();
            RunFrames(1);
            return TouchedReply();
        }
        args.RequireCount(2, 2, usage);
        // 3 4 has length 5 and is cut to 0.6 0.8, while 0.3 0.4 has length 0.5 and stays a half
        // push.
        glm::vec2 direction(static_cast<float>(ParseNumber(args[0], "H")),
                            static_cast<float>(ParseNumber(args[1], "V")));
        // The stick reaches no further than its ring: longer directions are pushed to the rim.
        if (glm::length(direction) > 1.0f) direction = glm::normalize(direction);
        Hold(direction);
        RunFrames(1);
        // Read after a frame, so the joystick has had its chance to take the press. If it did not,
        // the finger is lifted and one more frame run, so that a failed command leaves nothing
        // held.
        if (!Joystick().IsTouched()) {
            Up();
            RunFrames(1);
            throw DriverError("the joystick did not take the touch (it is disabled or something covers it)");
        }
        return TouchedReply();
    }

    // Gives the first point of the path that is further than kCornerReached from the player,
    // measured across the floor; a point at the player's feet would give no direction to steer in.
    // With no mesh, an empty path or nothing but close points, the answer is the target itself.
    glm::vec2 NextCorner(const glm::vec3& position, const glm::vec2& target) {
        engine::Navigation& navigation = _runtime.Engine().GetNavigation();
        if (!navigation.HasMesh()) return target;
        // The target is given the player's own height, since the command names only x and z.
        const std::vector<glm::vec3> path = navigation.FindPath(position, {target.x, position.y, target.y});
        for (const glm::vec3& corner : path) {
            if (glm::distance(glm::vec2(corner.x, corner.z), glm::vec2(position.x, position.z)) >
                kCornerReached)
                return {corner.x, corner.z};
        }
        return target;
    }

    // Steers with the joystick one frame at a time until the player is within kArrivalDistance of
    // the target or the frames run out. Either way the finger is lifted and one closing frame
    // runs, which the reply's count leaves out. Running out of frames is a normal reply with
    // `arrived` false.
    engine::Json Walk(const DriverArgs& args) {
        const std::string usage = "walk X Z [max FRAMES]";
        std::int64_t most = kDefaultWalkFrames;
        // Four words must have `max` in third place; with anything else RequireCount insists on
        // exactly two.
        if (args.Count() == 4 && args[2] == "max") {
            most = ParseFrameCount(args[3], "max");
        } else {
            args.RequireCount(2, 2, usage);
        }
        const glm::vec2 target(static_cast<float>(ParseNumber(args[0], "X")),
                               static_cast<float>(ParseNumber(args[1], "Z")));
        if (FindPlayer(_runtime) == nullptr) throw DriverError("no player: no hotel is being played yet");
        if (const auto floor = FloorOutline(_runtime.Engine())) {
            // On each axis the larger difference is the distance past the nearer edge, and it is
            // zero or less inside. With x from -5 to 10 and a target at 13, max(-18, 3) is 3,
            // which is over the margin of 2.
            const glm::vec2 beyond = glm::max(floor->min - target, target - floor->max);
            if (beyond.x > kOffFloorMargin || beyond.y > kOffFloorMargin) {
                throw DriverError("the target " + args[0] + " " + args[1] +
                                  " is off the hotel's floor, which spans x from " + Metres(floor->min.x) +
                                  " to " + Metres(floor->max.x) + " and z from " + Metres(floor->min.y) +
                                  " to " + Metres(floor->max.y));
            }
        }
        // Called for its exception alone: without a joystick the walk ends here, before a frame
        // has run.
        Joystick();

        engine::Json reply = engine::Json::object();
        std::int64_t frames = 0;
        bool arrived = false;
        for (;; ++frames) {
            // Fetched anew in each round, since the frame just run may have removed or replaced
            // the player.
            const auto player = FindPlayer(_runtime);
            if (player == nullptr)
                throw DriverError("the player went away after " + std::to_string(frames) + " frames");
            const glm::vec3 position = player->ViewTransform().Position();
            const glm::vec2 toTarget = target - glm::vec2(position.x, position.z);
            if (glm::length(toTarget) < kArrivalDistance) {
                arrived = true;
                break;
            }
            // Comes after the arrival test, so arriving on the last allowed frame counts, and
            // before the steering, so `max 0` just asks whether the player is there already.
            if (frames == most) break;
            // Steers as a person would: towards the next corner of the way round the counters and
            // walls, or straight at the target when the walkable surface does not reach it.
            const glm::vec2 toCorner = NextCorner(position, target) - glm::vec2(position.x, position.z);
            // The stick steers relative to the camera rig's yaw: up walks away from the camera.
            const float heading = std::atan2(toCorner.x, toCorner.y);
            // Without a rig the yaw counts as 0, and the stick's axes are then the world's x and
            // z.
            const game::CameraController* rig = FindCameraRig(_runtime);
            const float cameraYaw =
                rig != nullptr ? glm::radians(rig->GetTransform().LocalEulerAngles().y) : 0.0f;
            // The heading is measured from +z towards +x, so its sine is the sideways part of the
            // push and its cosine the forward part; together they have length 1, a full push. For
            // a corner due +x the heading is 90 degrees, and with a camera yaw of 90 degrees the
            // difference is 0: the stick goes straight up, (0, 1).
            Hold({std::sin(heading - cameraYaw), std::cos(heading - cameraYaw)});
            // Passes the frames already walked, so a failure reports the total and not 0.
            RunFrames(1, frames);
        }
        // A walk that starts at its target presses nothing, so there may be no finger to lift. One
        // left down by an earlier command is lifted as well.
        if (_down) Up();
        RunFrames(1, frames);
        reply["arrived"] = arrived;
        if (!arrived) reply["timeout"] = true;
        reply["frames"] = frames;
        // The closing frame may have removed the player, in which case the reply has no position.
        if (const auto player = FindPlayer(_runtime)) {
            const glm::vec3 position = player->ViewTransform().Position();
            reply["position"] = {position.x, position.y, position.z};
        }
        return reply;
    }

    // Taps a button or an on/off switch.
    engine::Json Click(const DriverArgs& args) {
        if (args.Empty()) throw DriverError("usage: click NAME");
        // The whole rest of the line is the name, so names with spaces need no quotes, but
        // trailing spaces count as part of it.
        const std::string name(args.RestFrom(0));
        std::vector<engine::GameObject*> matches;
        for (engine::Scene* scene : _runtime.Engine().Scenes()) {
            for (engine::GameObject* root : scene->RootObjects()) {
                for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
                    // Sorted out before the names are compared, so a hidden or disabled namesake
                    // does not make the name ambiguous.
                    if (!button->IsActiveAndEnabled() || !button->Interactable) continue;
                    if (Names(button->GetGameObject(), name)) matches.push_back(&button->GetGameObject());
                }
                for (engine::Toggle* toggle : root->GetComponentsInChildren<engine::Toggle>()) {
                    if (!toggle->IsActiveAndEnabled() || !toggle->Interactable) continue;
                    if (Names(toggle->GetGameObject(), name)) matches.push_back(&toggle->GetGameObject());
                }
            }
        }
        engine::GameObject& object = OnlyMatch(matches, "button or switch", name);
        // Has to come before ScreenCentre, which reads the rectangle that the layout sets.
        _runtime.Engine().GetEventSystem().UpdateLayout();
        const glm::vec2 centre = HitPoint(object, ScreenCentre(object));
        // The tap may close the panel and destroy the button: its path is taken first.
        const std::string path = object.Path();
        // Lifts a held finger only now, after the name and the cover have been checked, so a
        // refused click leaves a held stick as it was.
        if (_down) Up();
        Down(centre);
        // Press and release go out at the same point with no frame between them, so nothing can
        // move under the finger; the frame after them lets the game react.
        Up();
        RunFrames(1);
        return {{"button", path}};
    }

    // Moves a slider to a value as a finger would: presses its handle, drags it there and lets go.
    engine::Json MoveSlider(const DriverArgs& args) {
        // The value follows the name on the line, so unlike in click the name or path must be a
        // single word.
        args.RequireCount(2, 2, "slider NAME VALUE");
        const std::string& name = args[0];
        const float value = static_cast<float>(ParseNumber(args[1], "the value"));
        std::vector<engine::GameObject*> matches;
        // Filled in step with `matches`. Once OnlyMatch has shown that there is one match, the
        // front of each list belongs to the same slider.
        std::vector<engine::Slider*> sliders;
        for (engine::Scene* scene : _runtime.Engine().Scenes()) {
            for (engine::GameObject* root : scene->RootObjects()) {
                for (engine::Slider* slider : root->GetComponentsInChildren<engine::Slider>()) {
                    if (!slider->IsActiveAndEnabled() || !slider->Interactable) continue;
                    if (!Names(slider->GetGameObject(), name)) continue;
                    matches.push_back(&slider->GetGameObject());
                    sliders.push_back(slider);
                }
            }
        }
        engine::GameObject& object = OnlyMatch(matches, "slider", name);
        engine::Slider& slider = *sliders.front();
        // Refused instead of clamped, so a script learns that its value is outside the range.
        if (value < slider.MinValue() || value > slider.MaxValue()) {
            throw DriverError("slider " + object.Path() + " goes from " + FormatNumber(slider.MinValue()) +
                              " to " + FormatNumber(slider.MaxValue()) + ", not " + args[1]);
        }
        auto* rect = object.GetComponent<engine::RectTransform>();
        if (rect == nullptr) throw DriverError("slider " + object.Path() + " has no rectangle to drag along");
        _runtime.Engine().GetEventSystem().UpdateLayout();
        const engine::Rect area = rect->ScreenRect();
        const float y = area.Center().y;
        // Turns a fraction of the range into a screen x: with the left edge at 100 and a width of
        // 200, 0.25 gives 150.
        const auto along = [&](float normalized) { return area.Min.x + normalized * area.Size.x; };
        // The finger lands on the handle, inside the slider, and may leave it while dragging.
        const float range = slider.MaxValue() - slider.MinValue();
        // Both ends of the drag as fractions of the range: on a slider from 10 to 20 the value 15
        // is 0.5. When both limits are equal there is nothing to divide by, and 0 is used.
        const float from = range > 0.0f ? (slider.Value() - slider.MinValue()) / range : 0.0f;
        const float to = range > 0.0f ? (value - slider.MinValue()) / range : 0.0f;
        // Keeps the press a pixel away from the slider's ends. On one narrower than two pixels the
        // inset shrinks to half the width, because std::clamp needs a lower limit that is not
        // above the upper.
        const float inset = std::min(1.0f, area.Size.x * 0.5f);
        const glm::vec2 press = HitPoint(
            object, {std::clamp(along(from), area.Min.x + inset, area.Min.x + area.Size.x - inset), y});
        if (_down) Up();
        Down(press);
        // The inset applies to the press alone. The drag goes to the exact place, so the minimum
        // and the maximum can be reached.
        Move({along(to), y});
        Up();
        RunFrames(1);
        // Read back from the slider after the frame, so the reply shows what the drag led to and
        // not just the value asked for.
        return {{"slider", object.Path()}, {"value", slider.Value()}};
    }

private:
    // Its name, its path, or the end of its path (PlayersHud/Card/Close).
    static bool Names(const engine::GameObject& object, const std::string& name) {
        if (object.Name() == name) return true;
        const std::string path = object.Path();
        // The slash before the ending keeps `Close` from matching an object called AutoClose. The
        // size test comes first so that the index of that character cannot wrap below zero.
        return path == name || (path.size() > name.size() && path.ends_with(name) &&
                                path[path.size() - name.size() - 1] == '/');
    }

    // Acts only on a unique match. For several the message lists their full paths, so the caller
    // can repeat the command with one of them.
    static engine::GameObject& OnlyMatch(const std::vector<engine::GameObject*>& matches,
                                         const std::string& kind, const std::string& name) {
        if (matches.empty()) throw DriverError("no active, interactable " + kind + " named " + name);
        if (matches.size() > 1) {
            std::string paths;
            for (const engine::GameObject* object : matches) paths += " " + object->Path();
            throw DriverError("several of them are named " + name + ", give a path:" + paths);
        }
        return *matches.front();
    }

    // The point itself, once it is sure a finger there reaches the object and not what covers it.
    glm::vec2 HitPoint(engine::GameObject& object, const glm::vec2& point) {
        engine::EventSystem& input = _runtime.Engine().GetEventSystem();
        input.UpdateLayout();
        engine::GameObject* hit = input.Raycast(point);
        // A raycast that meets nothing gives a null hit, which fails this test as well and leads
        // to the second wording.
        if (!IsSelfOrBelow(hit, object)) {
            throw DriverError(object.Path() + " is covered by " +
                              (hit ? hit->Path() : "nothing it can be hit through"));
        }
        return point;
    }

    // std::to_string prints six decimals. Cutting the zeros and then a bare point turns 2.500000
    // into 2.5 and 10.000000 into 10; the point stops the cut, so the 0 of 10 stays.
    static std::string FormatNumber(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }

    // The throwing form of FindJoystick, for steps that cannot go on without one.
    game::Joystick& Joystick() const {
        game::Joystick* joystick = FindJoystick(_runtime);
        if (joystick == nullptr) throw DriverError("the game has no joystick");
        return *joystick;
    }

    // Holds the finger on the joystick's input area, pushed towards `direction` (length ≤ 1). The
    // ring is centred where the finger comes down.
    void Hold(const glm::vec2& direction) {
        game::Joystick& joystick = Joystick();
        // The first call presses at the joystick's centre and remembers that point. Later calls
        // only move the finger, so a whole walk is one unbroken touch. A finger that was down for
        // something else is lifted first.
        if (!_holdingStick || !_down) {
            if (_down) Up();
            const glm::vec2 centre = ScreenCentre(joystick.GetGameObject());
            Down(centre);
            _anchor = centre;
            _holdingStick = true;
        }
        // The ring's x scale turns its radius into screen pixels: a radius of 100 at scale 1.5
        // puts a full push 150 pixels from the anchor. Without a background the scale counts as 1.
        float pixelsPerUnit = 1.0f;
        if (joystick._background != nullptr)
            pixelsPerUnit = joystick._background->GetTransform().LossyScale().x;
        Move(_anchor + direction * game::Joystick::_maxRadius * pixelsPerUnit);
    }

    // The event goes out before the fields change, so if it throws, `_down` still says that no
    // finger is down.
    void Down(const glm::vec2& position) {
        _runtime.Engine().GetEventSystem().PointerDown(kFinger, position);
        _position = position;
        _down = true;
    }
    void Move(const glm::vec2& position) {
        _runtime.Engine().GetEventSystem().PointerMove(kFinger, position);
        _position = position;
    }
    // Releases where the finger was last sent, so the lift adds no movement of its own. It also
    // ends the stick's hold, which makes the next Hold press again.
    void Up() {
        _runtime.Engine().GetEventSystem().PointerUp(kFinger, _position);
        _down = false;
        _holdingStick = false;
    }

    // `before` is how many frames the caller has run already and serves the error message alone.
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

    // A joystick that has gone counts as not touched, so this still answers after a frame that
    // removed it.
    engine::Json TouchedReply() const {
        const game::Joystick* joystick = FindJoystick(_runtime);
        return {{"touched", joystick != nullptr && joystick->IsTouched()}};
    }

    GameRuntime& _runtime;
    // Follows the events this class has sent; it is not read back from the event system.
    bool _down = false;
    // True while the finger was put down by Hold, which is when `_anchor` has a meaning.
    bool _holdingStick = false;
    glm::vec2 _position{0.0f};  // screen pixels, where the finger is
    glm::vec2 _anchor{0.0f};    // where the joystick's ring sits under the held finger
};

}  // namespace

// The first five commands share ownership of one InputDriver, so it lives as long as they do and a
// finger put down by one can be moved or lifted by another. The runtime is held by reference and
// must outlive the session's use of the commands.
void AddInputCommands(DriverSession& session, GameRuntime& runtime) {
    auto input = std::make_shared<InputDriver>(runtime);
    session.AddCommand("touch", [input](const DriverArgs& args) { return input->Touch(args); });
    session.AddCommand("stick", [input](const DriverArgs& args) { return input->Stick(args); });
    session.AddCommand("walk", [input](const DriverArgs& args) { return input->Walk(args); });
    session.AddCommand("click", [input](const DriverArgs& args) { return input->Click(args); });
    session.AddCommand("slider", [input](const DriverArgs& args) { return input->MoveSlider(args); });
    // ads [MODE]: the test ad network's behaviour from now on (what loads next uses it).
    session.AddCommand("ads", [&runtime](const DriverArgs& args) {
        args.RequireCount(0, 1, "ads [ok|no-fill|fail-show|slow|off]");
        engine::TestAdNetwork& network = runtime.Engine().GetAds();
        // Without a word the mode is left alone and just reported. The reply reads it from the
        // network's settings after any change.
        if (args.Count() == 1) {
            const auto mode = engine::ParseTestAdMode(args[0]);
            if (!mode)
                throw DriverError("unknown ads mode " + std::string(args[0]) +
                                  ": ok, no-fill, fail-show, slow or off");
            network.SetMode(*mode);
        }
        return engine::Json{{"mode", engine::TestAdModeName(network.Settings().Mode)}};
    });
    // focus: the game comes back to the front (after time spent in another app).
    session.AddCommand("focus", [&runtime](const DriverArgs& args) {
        args.RequireCount(0, 0, "focus");
        runtime.Engine().APPLICATION_FOCUS.Raise(true);
        return engine::Json::object();
    });
}

// Gives JSON null while there is no game manager or no player, instead of an object with empty
// fields.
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
    // Without a current state the text stays empty, so the field is there in both cases.
    if (const auto current = player.Current()) {
        state = player.View().CurrentState();
    }
    engine::Json reply = {{"position", {position.x, position.y, position.z}},
                          {"state", state},
                          {"carrying", carrying},
                          {"carryingSaved", saved}};
    // The character being shown (a preview while the characters panel is open) and what it brings.
    if (const auto& model = player.Model()) {
        // These four fields are missing from the reply when the player has no model, so readers
        // must allow for that.
        reply["character"] = model->Index;
        reply["capacity"] = model->Capacity();
        reply["walkSpeed"] = model->WalkSpeed();
        reply["rotateSpeed"] = model->RotateSpeed();
    }
    return reply;
}

// Null means that there is no joystick at all; one that is switched off is reported with `enabled`
// false.
engine::Json JoystickStateJson(const GameRuntime& runtime) {
    const game::Joystick* joystick = FindJoystick(runtime);
    if (joystick == nullptr) return nullptr;
    return {{"enabled", joystick->IsActiveAndEnabled()}, {"touched", joystick->IsTouched()}};
}

// Compares addresses through the whole tree and must not read through `transform`, which may point
// at an object that no longer exists.
bool HoldsTransform(const engine::GameObject& object, const engine::Transform* transform) {
    if (&object.GetTransform() == transform) return true;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (HoldsTransform(object.Child(i), transform)) return true;
    }
    return false;
}

// Whether the transform belongs to an object of a loaded scene, found without reading through the
// pointer: a camera may still aim at an object a reload has destroyed.
bool IsLiveTransform(GameRuntime& runtime, const engine::Transform* transform) {
    if (transform == nullptr) return false;
    for (engine::Scene* scene : runtime.Engine().Scenes()) {
        for (engine::GameObject* root : scene->RootObjects()) {
            if (HoldsTransform(*root, transform)) return true;
        }
    }
    return false;
}

// Needs the runtime non-const because it brings the layout up to date before it reads rectangles.
// The camera fields and the two lights are left out when the objects behind them are missing,
// while buttons, preview count and labels are present even if empty or 0.
engine::Json ViewStateJson(GameRuntime& runtime) {
    engine::Json view = engine::Json::object();
    if (const game::CameraController* rig = FindCameraRig(runtime)) {
        const glm::vec3 position = rig->GetTransform().Position();
        engine::Transform* target = rig->Target();
        // The path is read only once the target has been found among the live objects; otherwise
        // the field is an empty string.
        view["camera"] = {{"position", {position.x, position.y, position.z}},
                          {"target", IsLiveTransform(runtime, target) ? target->GetGameObject().Path() : ""}};
        if (const engine::Camera* camera = rig->Camera()) {
            // Column-major, as a test needs it to see where a world point is drawn.
            const glm::mat4 matrix = camera->ViewProjectionMatrix();
            engine::Json columns = engine::Json::array();
            // Element [column][row] lands at index 4 * column + row, so matrix[2][1] is entry 9 of
            // the 16.
            for (int column = 0; column < 4; ++column)
                for (int row = 0; row < 4; ++row) columns.push_back(matrix[column][row]);
            view["camera"]["viewProjection"] = columns;
            const glm::vec2 size = camera->PixelSize();
            view["camera"]["screen"] = {size.x, size.y};
            view["camera"]["framingScale"] = rig->FramingScale();
        }
    }
    // The buttons of the screen-space panels now on screen, which nothing of the hotel should hide.
    engine::Json buttons = engine::Json::array();
    runtime.Engine().GetEventSystem().UpdateLayout();
    for (engine::Canvas* canvas : runtime.Engine().GetEventSystem().Canvases()) {
        if (canvas->Mode != engine::RenderMode::ScreenSpace || !canvas->IsActiveAndEnabled()) continue;
        for (engine::Button* button : canvas->GetGameObject().GetComponentsInChildren<engine::Button>()) {
            auto* rectangle = button->GetGameObject().GetComponent<engine::RectTransform>();
            // Interactable is not asked for, so a button that is shown but cannot be pressed is
            // listed here although click would refuse it.
            if (!button->IsActiveAndEnabled() || rectangle == nullptr) continue;
            const engine::Rect rect = rectangle->ScreenRect();
            buttons.push_back({{"path", button->GetGameObject().Path()},
                               {"x", rect.Min.x},
                               {"y", rect.Min.y},
                               {"width", rect.Size.x},
                               {"height", rect.Size.y}});
        }
    }
    view["buttons"] = buttons;
    if (const auto gameView = FromContext<game::GameView>(runtime)) {
        // A light that is missing and one that is inactive both read as false.
        view["worldLight"] = gameView->Light() != nullptr && gameView->Light()->ActiveInHierarchy();
        view["panelLight"] = gameView->UILight() != nullptr && gameView->UILight()->ActiveInHierarchy();
    }
    int previews = 0;
    for (engine::Scene* scene : runtime.Engine().Scenes()) {
        for (engine::GameObject* root : scene->RootObjects()) {
            for (engine::Camera* camera : root->GetComponentsInChildren<engine::Camera>(true)) {
                // Counts cameras that draw into a render target. One whose object is waiting to be
                // destroyed is left out, although the search still finds it.
                if (!camera->RenderTarget.empty() && !camera->GetGameObject().IsDestroyPending()) ++previews;
            }
        }
    }
    view["previewCameras"] = previews;
    // The world labels as they are drawn now: only those that show at all.
    engine::EventSystem& input = runtime.Engine().GetEventSystem();
    input.UpdateLayout();
    engine::Json labels = engine::Json::array();
    for (const engine::WorldLabel& label : engine::PlaceWorldLabels(input)) {
        if (label.Opacity <= 0.0f) continue;
        const engine::Rect& rect = label.ScreenRect;
        labels.push_back({{"path", label.LabelCanvas->GetGameObject().Path()},
                          {"x", rect.Min.x},
                          {"y", rect.Min.y},
                          {"width", rect.Size.x},
                          {"height", rect.Size.y},
                          {"opacity", label.Opacity}});
    }
    view["labels"] = labels;
    return view;
}

}  // namespace app
