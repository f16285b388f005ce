/*
 * Tells the asset store how to load configuration records, first one type at a time from the
 * record table, then shop products as a family. Table entries with a null registerAsset are
 * skipped, so such records cannot be loaded as assets through this loop.
 */
#include "config/ConfigContentTypes.h"

#include <string>

#include "config/ConfigReader.h"
#include "config/ConfigRecordKit.h"
#include "config/ShopProductConfig.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ContentError.h"

namespace config {

void RegisterConfigAssetTypes(engine::AssetStore& assets) {
    for (const ConfigRecordType& type : ConfigRecordTypes()) {
        if (type.registerAsset != nullptr) type.registerAsset(assets);
    }
    // A shop product view takes either kind of product.
    assets.RegisterTypeFamily<ShopProductConfig>(
        "shop product",
        {std::string(ShopProductIAPConfig::kTypeName), std::string(ShopProductWithScenarioConfig::kTypeName)},
        [](const engine::Json& json, const std::string& file) {
            std::shared_ptr<ConfigAsset> asset = ReadConfigAsset(json, file);
            // The cast shares ownership and leaves asset set, so when it fails the error can still
            // name the type that was found.
            if (auto product = std::dynamic_pointer_cast<ShopProductConfig>(asset)) return product;
            throw engine::ContentError(file, "/type",
                                       "expected a shop product, found a " + std::string(asset->TypeName()));
        });
}

}  // namespace config
