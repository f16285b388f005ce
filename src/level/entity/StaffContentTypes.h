#pragma once

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "level/entity/EntityContentTypes.h"

namespace level {

// Registers a kind of staff's view (`TView`, a StaffView) and its figure (`TView`'s figure class)
// under their type names. `readFigure` reads the fields of the class the figure builds on,
// `readOwn` the view's own fields (what it works on).
template <class TView, class TFigure, class TReadFigure, class TReadOwn>
void RegisterStaffContentTypes(engine::ComponentRegistry& components, const std::string& viewName,
                               const std::string& figureName, TReadFigure readFigure, TReadOwn readOwn) {
    components.Register<TFigure>(figureName, [readFigure](TFigure& view, engine::FieldReader& reader) {
        reader.Ref("_particles", view._particles);
        readFigure(view, reader);
    });
    components.Register<TView>(viewName, [readOwn](TView& view, engine::FieldReader& reader) {
        readOwn(view, reader);
        reader.Asset("_config", view._config);
        reader.Ref("_unitView", view._unitView);
        ReadEntityWithHudView(view, reader);
    });
}

}  // namespace level
