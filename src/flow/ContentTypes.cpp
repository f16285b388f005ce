/*
 * Gathers the type registrations of all the game's folders in one call. Component types go to the
 * registry under the names content files use, and the configuration's record types go to the asset
 * store.
 */
#include "flow/ContentTypes.h"

#include "ads/AdsContentTypes.h"
#include "config/ConfigContentTypes.h"
#include "engine/content/ComponentRegistry.h"
#include "flow/GameStartBehaviour.h"
#include "hud/UiHudContentTypes.h"
#include "level/cash/CashContentTypes.h"
#include "level/entity/EntityContentTypes.h"
#include "level/item/ItemContentTypes.h"
#include "level/player/PlayerContentTypes.h"
#include "level/unit/UnitContentTypes.h"
#include "level/world/Kinds.h"
#include "panels/PanelsContentTypes.h"
#include "panels/effects/EffectsContentTypes.h"
#include "panels/guide/GuideContentTypes.h"
#include "panels/sprites/SpritesContentTypes.h"
#include "world/WorldContentTypes.h"

namespace game {

// Each folder registers its own types; this only gathers them.
void RegisterContentTypes(engine::ComponentRegistry& components, engine::AssetStore& assets) {
    level::OfferKindRecordTypes();
    // The string is the name content files refer to, so changing it breaks the files that use it.
    components.Register<GameStartBehaviour>("GameStartBehaviour");
    ui::RegisterHudContentTypes(components);
    RegisterWorldContentTypes(components);
    level::RegisterEntityContentTypes(components);
    level::RegisterItemContentTypes(components);
    // The kinds come from the level's own table, so one added there is registered without a change
    // here. A kind with a null function has no component types to add and is skipped.
    for (const level::Kind& kind : level::Kinds()) {
        if (kind.registerContentTypes != nullptr) kind.registerContentTypes(components);
    }
    level::RegisterUnitContentTypes(components);
    level::RegisterPlayerContentTypes(components);
    level::RegisterCashContentTypes(components);
    ui::RegisterSpritesContentTypes(components);
    ui::RegisterGuideContentTypes(components);
    ui::RegisterEffectsContentTypes(components);
    ui::RegisterPanelsContentTypes(components);
    ads::RegisterAdsContentTypes(components);

    config::RegisterConfigAssetTypes(assets);
}

}  // namespace game
