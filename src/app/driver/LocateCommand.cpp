/*
 * Registers one driver command that looks through the root objects of the engine's scenes for an
 * active button and answers with a JSON object about it. The search has to end in exactly one
 * match; none or several throw a DriverError, so no reply is built. The layout is updated before
 * the rectangle is read, and the centre of that same rectangle feeds the raycast, so the numbers
 * and the reachable flag belong together.
 */
#include "app/driver/LocateCommand.h"

#include <vector>

#include "app/GameRuntime.h"
#include "app/driver/DriverArgs.h"
#include "app/driver/DriverSession.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {

// Climbs the parent chain starting with the object itself, so a hit on a label inside a button
// counts as a hit on the button. A null object skips the loop and gives false.
bool IsSelfOrBelow(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

}  // namespace

void AddLocateCommand(DriverSession& session, GameRuntime& runtime) {
    // The command keeps a reference to the runtime, which therefore has to outlive the session.
    session.AddCommand("locate", [&runtime](const DriverArgs& args) {
        if (args.Empty()) throw DriverError("usage: locate NAME");
        const std::string name(args.RestFrom(0));
        std::vector<engine::Button*> matches;
        for (engine::Scene* scene : runtime.Engine().Scenes()) {
            for (engine::GameObject* root : scene->RootObjects()) {
                for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
                    engine::GameObject& object = button->GetGameObject();
                    if (!button->IsActiveAndEnabled()) continue;
                    // One test for both forms, so a button whose name equals its path is still
                    // added once.
                    if (object.Name() == name || object.Path() == name) matches.push_back(button);
                }
            }
        }
        if (matches.empty()) throw DriverError("no active button named " + name);
        if (matches.size() > 1) throw DriverError("several buttons are named " + name + ", give a path");
        engine::GameObject& object = matches.front()->GetGameObject();
        auto* rect = object.GetComponent<engine::RectTransform>();
        if (rect == nullptr) throw DriverError("button " + object.Path() + " has no rectangle on screen");
        engine::EventSystem& input = runtime.Engine().GetEventSystem();
        input.UpdateLayout();
        const engine::Rect screen = rect->ScreenRect();
        engine::Json reply = engine::Json::object();
        reply["path"] = object.Path();
        reply["x"] = screen.Min.x;
        reply["y"] = screen.Min.y;
        reply["width"] = screen.Size.x;
        reply["height"] = screen.Size.y;
        reply["reachable"] = IsSelfOrBelow(input.Raycast(screen.Center()), object);
        reply["interactable"] = matches.front()->Interactable;
        reply["pressed"] = matches.front()->IsPressed();
        return reply;
    });
}

}  // namespace app
