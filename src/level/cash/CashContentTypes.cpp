/*
 * Registers the three cash components by name, with readers that fill their fields from content
 * and report values the cash code cannot work with.
 */
#include "level/cash/CashContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hud/UiHudContentTypes.h"
#include "level/cash/CashModuleView.h"
#include "level/cash/CashPileView.h"
#include "level/cash/CashView.h"

namespace level {

void RegisterCashContentTypes(engine::ComponentRegistry& components) {
    components.Register<CashPileView>("CashPileView", [](CashPileView& pile, engine::FieldReader& reader) {
        reader.Ref("_marker", pile._marker);
        reader.Ref("_bundle", pile._bundle);
        reader.Read("_packsPerPile", pile._packsPerPile);
        // Zero is accepted: such a pile shows no packs, and its bundle, if it has one, appears as
        // soon as any cash waits.
        if (pile._packsPerPile < 0) reader.Fail("_packsPerPile", "must be 0 or more");
    });
    components.Register<CashView>("CashView");
    components.Register<CashModuleView>("CashModuleView",
                                        [](CashModuleView& pool, engine::FieldReader& reader) {
                                            // The cash module cannot work without packs to pool.
                                            if (!reader.Has("_template"))
                                                reader.Fail("_template", "required field is missing");
                                            ui::ReadComponentPoolFactory(pool, reader);
                                            // Checked after the shared pool reader has run, since
                                            // the test looks at the field and not at the content.
                                            if (pool._count < 0) reader.Fail("_count", "must be 0 or more");
                                        });
}

}  // namespace level
