#include "config/ConfigContentTypes.h"

#include <string>

#include "config/AreaConfig.h"
#include "config/ConfigReader.h"
#include "config/ElevatorConfig.h"
#include "config/GameConfig.h"
#include "config/ReceptionConfig.h"
#include "config/RoomConfig.h"
#include "config/ShopProductConfig.h"
#include "config/SodaConfig.h"
#include "config/StaffConfig.h"
#include "config/ToiletConfig.h"
#include "config/UtilityConfig.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ContentError.h"

namespace config {
namespace {

template <class T>
void RegisterConfig(engine::AssetStore& assets) {
    assets.RegisterType<T>(std::string(T::kTypeName), &ReadConfigAssetAs<T>);
}

}  // namespace

void RegisterConfigAssetTypes(engine::AssetStore& assets) {
    assets.RegisterType<GameConfig>("GameConfig", &ReadGameConfig);
    RegisterConfig<AreaConfig>(assets);
    RegisterConfig<RoomConfig>(assets);
    RegisterConfig<ToiletConfig>(assets);
    RegisterConfig<ReceptionConfig>(assets);
    RegisterConfig<CleanerConfig>(assets);
    RegisterConfig<LoaderConfig>(assets);
    RegisterConfig<UtilityConfig>(assets);
    RegisterConfig<ElevatorConfig>(assets);
    RegisterConfig<SodaConfig>(assets);
    // A shop product view takes either kind of product.
    assets.RegisterTypeFamily<ShopProductConfig>(
        "shop product",
        {std::string(ShopProductIAPConfig::kTypeName), std::string(ShopProductWithScenarioConfig::kTypeName)},
        [](const engine::Json& json, const std::string& file) {
            std::shared_ptr<ConfigAsset> asset = ReadConfigAsset(json, file);
            if (auto product = std::dynamic_pointer_cast<ShopProductConfig>(asset)) return product;
            throw engine::ContentError(file, "/type",
                                       "expected a shop product, found a " + std::string(asset->TypeName()));
        });
}

}  // namespace config
