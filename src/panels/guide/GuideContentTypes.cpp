/*
 * Ties GuideModuleView to the content system: the registered callback fills its arrow, marker,
 * hint panel and hint text through the field reader.
 */
#include "panels/guide/GuideContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "panels/guide/GuideModuleView.h"

namespace ui {

void RegisterGuideContentTypes(engine::ComponentRegistry& components) {
    components.Register<GuideModuleView>("GuideModuleView",
                                         [](GuideModuleView& view, engine::FieldReader& reader) {
                                             // The quoted names are the keys read from content, so
                                             // a key renamed there has to be renamed here too.
                                             reader.Ref("_arrow", view._arrow);
                                             reader.Ref("_marker", view._marker);
                                             reader.Ref("_hintPanel", view._hintPanel);
                                             reader.Ref("_hintText", view._hintText);
                                         });
}

}  // namespace ui
