/*
 * Tells the component registry how to fill the world components from content: each call pairs a
 * type name with a lambda that copies named fields into the component's public members. RequireRef
 * is for references the content has to supply, Ref for those that may be absent.
 */
#include "world/WorldContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "world/CameraController.h"
#include "world/GameView.h"
#include "world/Joystick.h"
#include "world/LevelView.h"

namespace game {

void RegisterWorldContentTypes(engine::ComponentRegistry& components) {
    components.Register<CameraController>("CameraController",
                                          [](CameraController& rig, engine::FieldReader& reader) {
                                              reader.Ref("_camera", rig._camera);
                                              reader.Read("_zPositionDelta", rig._zPositionDelta);
                                          });
    components.Register<Joystick>("Joystick", [](Joystick& joystick, engine::FieldReader& reader) {
        // Joystick checks both for null and can steer without them.
        reader.Ref("_background", joystick._background);
        reader.Ref("_handle", joystick._handle);
    });
    components.Register<GameView>("GameView", [](GameView& view, engine::FieldReader& reader) {
        // The field names belong to the content, not to C++: PlayerView fills _playerView, so
        // renaming the member must leave the string as it is.
        reader.RequireRef("PlayerView", view._playerView);
        reader.Refs("Huds", view._huds);
        reader.RequireRef("Joystick", view._joystick);
        reader.RequireRef("CameraController", view._cameraController);
        reader.Ref("HudBG", view._hudBG);
        reader.Ref("Light", view._light);
        reader.Ref("UILight", view._uiLight);
    });
    components.Register<LevelView>("LevelView", [](LevelView& view, engine::FieldReader& reader) {
        // The progress table is not read here; it is filled through AddLvl and AddReward.
        reader.RequireRef("_unitSpawnPoint", view._unitSpawnPoint);
    });
}

}  // namespace game
