#include "config/ConfigContentTypes.h"

#include <string>

#include "config/AreaConfig.h"
#include "config/CleanerConfig.h"
#include "config/ConfigReader.h"
#include "config/ElevatorConfig.h"
#include "config/GameConfig.h"
#include "config/LoaderConfig.h"
#include "config/ReceptionConfig.h"
#include "config/RoomConfig.h"
#include "config/ToiletConfig.h"
#include "config/UtilityConfig.h"
#include "engine/content/AssetStore.h"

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
}

}  // namespace config
