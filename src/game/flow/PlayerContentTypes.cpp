/*
 * Registers three components under the names content uses for them, each with a callback that
 * copies the references found by the reader into the new object's members.
 */
#include "game/flow/PlayerContentTypes.h"

#include "engine/anim/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Figure.h"
#include "game/CameraController.h"
#include "game/Joystick.h"
#include "level/LevelContentTypes.h"
#include "level/player/PlayerView.h"

namespace game {

void RegisterPlayerContentTypes(engine::ComponentRegistry& components) {
    // The key "_camera" is a string, so the compiler will not notice if it and the content drift
    // apart.
    components.Register<CameraController>(
        "CameraController",
        [](CameraController& rig, engine::FieldReader& reader) { reader.Ref("_camera", rig._camera); });
    components.Register<Joystick>("Joystick", [](Joystick& joystick, engine::FieldReader& reader) {
        reader.Ref("_background", joystick._background);
        reader.Ref("_handle", joystick._handle);
    });
    components.Register<level::PlayerView>("PlayerView",
                                           [](level::PlayerView& view, engine::FieldReader& reader) {
                                               reader.Ref("_aimTransform", view._aimTransform);
                                               reader.Ref("_body", view._body);
                                               // The view's remaining fields are filled by the
                                               // shared staff reader, from the same FieldReader;
                                               // only the two references above are read here.
                                               level::ReadUnitStaffView(view, reader);
                                           });
}

}  // namespace game
