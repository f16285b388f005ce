/*
 * Lets content name a RawCameraView, and fills its SpawnPlace and Camera references from the
 * fields of the same names when one is read.
 */
#include "ui/UiHudContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "ui/RawCameraView.h"

namespace ui {

void RegisterHudContentTypes(engine::ComponentRegistry& components) {
    components.Register<RawCameraView>("RawCameraView", [](RawCameraView& view, engine::FieldReader& reader) {
        reader.Ref("SpawnPlace", view.SpawnPlace);
        reader.Ref("Camera", view.Camera);
    });
}

}  // namespace ui
