/*
 * Tells the component registry how to fill the shared panel pieces from scene and template data.
 * Each registration pairs a type name with a reader that puts named fields into the component:
 * Read for plain values, Ref for links to other objects, ReadResourcePath for a resource path. The
 * quoted names are the keys looked up in the data, so changing one needs the same change in the
 * scenes and templates.
 */
#include "hud/UiHudContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "hud/ButtonAnimation.h"
#include "hud/ComponentPoolFactory.h"
#include "hud/FillBarView.h"
#include "hud/RawCameraView.h"
#include "hud/ScrollView.h"
#include "hud/SpriteView.h"

namespace ui {

void ReadComponentPoolFactory(ComponentPoolFactory& pool, engine::FieldReader& reader) {
    reader.ReadResourcePath("_template", pool._template);
    reader.Read("_count", pool._count);
    // The bounds are inclusive: 0 and kMostMadeAhead pass, while −1 and kMostMadeAhead + 1 are
    // reported against _count.
    if (pool._count < 0 || pool._count > ComponentPoolFactory::kMostMadeAhead) {
        reader.Fail("_count", "must be from 0 to " + std::to_string(ComponentPoolFactory::kMostMadeAhead) +
                                  ", not " + std::to_string(pool._count));
    }
    reader.Ref("_content", pool._content);
    reader.Ref("_poolStorage", pool._poolStorage);
}

void RegisterHudContentTypes(engine::ComponentRegistry& components) {
    components.Register<SpriteView>("SpriteView", [](SpriteView& view, engine::FieldReader& reader) {
        reader.Ref("_rectTransform", view._rectTransform);
    });
    components.Register<ButtonAnimation>(
        "ButtonAnimation", [](ButtonAnimation& animation, engine::FieldReader& reader) {
            reader.Read("_depensOnInteactability", animation._depensOnInteactability);
            reader.Read("_animationDurationIn", animation._animationDurationIn);
            reader.Read("_animationDurationOut", animation._animationDurationOut);
            reader.Read("_toScaleIn", animation._toScaleIn);
            reader.Read("_amplitude", animation._amplitude);
        });
    components.Register<ScrollView>("ScrollView", [](ScrollView& view, engine::FieldReader& reader) {
        reader.Ref("_content", view._content);
        reader.Ref("_layoutGroup", view._layoutGroup);
        // May stay unset: ScrollView then looks for a ScrollRect on its own object.
        reader.Ref("_scrollRect", view._scrollRect);
    });
    components.Register<RawCameraView>("RawCameraView", [](RawCameraView& view, engine::FieldReader& reader) {
        reader.Ref("SpawnPlace", view.SpawnPlace);
        reader.Ref("Camera", view.Camera);
    });
    components.Register<FillBarView>("FillBarView", [](FillBarView& view, engine::FieldReader& reader) {
        reader.Ref("Holder", view.Holder);
        reader.Ref("Marker", view.Marker);
        reader.Ref("FillImage", view.FillImage);
    });
    // A named function rather than a lambda, so that the readers of derived pools can call it for
    // the fields they share.
    components.Register<ComponentPoolFactory>("ComponentPoolFactory", &ReadComponentPoolFactory);
}

}  // namespace ui
