/*
 * Ties MoneyEffectsView to the content system: the callback handed to the component registry fills
 * a new view's pools, cash target and list of bursts through the field reader.
 */
#include "panels/effects/EffectsContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/RectTransform.h"
#include "hud/ComponentPoolFactory.h"
#include "panels/effects/MoneyEffectsView.h"

namespace ui {

void RegisterEffectsContentTypes(engine::ComponentRegistry& components) {
    components.Register<MoneyEffectsView>("MoneyEffectsView",
                                          [](MoneyEffectsView& view, engine::FieldReader& reader) {
                                              reader.Ref("_notePool", view._notePool);
                                              reader.Ref("_popPool", view._popPool);
                                              reader.Ref("_cashTarget", view._cashTarget);
                                              // Refs() fills a whole list, where Ref() above fills
                                              // one pointer; the quoted names must match the
                                              // content's keys.
                                              reader.Refs("_bursts", view._bursts);
                                          });
}

}  // namespace ui
