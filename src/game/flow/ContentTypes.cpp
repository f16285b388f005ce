/*
 * Fills the two registries through which content becomes objects. Scene components are registered
 * by name, with a reader callback where they have fields to fill, and config assets are registered
 * by name with the function that reads them. Components of the level, player and panel code are
 * added by their own functions, called from here with the same registry.
 */
#include "game/flow/ContentTypes.h"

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
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/GameView.h"
#include "game/LevelView.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/flow/PlayerContentTypes.h"
#include "level/LevelContentTypes.h"
#include "level/cash/CashContentTypes.h"
#include "level/utility/UtilityContentTypes.h"
#include "ui/UiHudContentTypes.h"
#include "ui/panels/PanelsContentTypes.h"
#include "ui/sprites/SpritesContentTypes.h"

namespace game {
namespace {

// Registers one config type under its own kTypeName, so T must provide that constant and be
// readable by ReadConfigAssetAs.
template <class T>
void RegisterConfig(engine::AssetStore& assets) {
    assets.RegisterType<T>(std::string(T::kTypeName), &config::ReadConfigAssetAs<T>);
}

}  // namespace

void RegisterContentTypes(engine::ComponentRegistry& components, engine::AssetStore& assets) {
    // Registered without a reader callback, so no field of it is filled from here.
    components.Register<GameStartBehaviour>("GameStartBehaviour");
    // The quoted names are the keys asked of the reader and are independent of the member names:
    // "PlayerView" fills _playerView. Renaming a member is harmless, while changing a key breaks
    // content that uses it. "Huds" is read with Refs because it fills a collection.
    components.Register<GameView>("GameView", [](GameView& view, engine::FieldReader& reader) {
        reader.Ref("PlayerView", view._playerView);
        reader.Refs("Huds", view._huds);
        reader.Ref("Joystick", view._joystick);
        reader.Ref("CameraController", view._cameraController);
        reader.Ref("HudBG", view._hudBG);
        reader.Ref("Light", view._light);
        reader.Ref("UILight", view._uiLight);
    });
    // Here the key carries the underscore, unlike those of GameView, so keys cannot be derived
    // from one naming rule.
    components.Register<LevelView>("LevelView", [](LevelView& view, engine::FieldReader& reader) {
        reader.Ref("_unitSpawnPoint", view._unitSpawnPoint);
    });
    level::RegisterEntityContentTypes(components);
    level::RegisterReceptionContentTypes(components);
    level::RegisterToiletContentTypes(components);
    level::RegisterCleanerContentTypes(components);
    level::RegisterLoaderContentTypes(components);
    RegisterPlayerContentTypes(components);
    ui::RegisterHudContentTypes(components);
    level::RegisterCashContentTypes(components);
    level::RegisterUtilityContentTypes(components);
    ui::RegisterSpritesContentTypes(components);
    ui::RegisterPanelsContentTypes(components);

    // GameConfig has a reader of its own and a name spelled out here; the configs below share the
    // template above.
    assets.RegisterType<config::GameConfig>("GameConfig", &config::ReadGameConfig);
    RegisterConfig<config::AreaConfig>(assets);
    RegisterConfig<config::RoomConfig>(assets);
    RegisterConfig<config::ToiletConfig>(assets);
    RegisterConfig<config::ReceptionConfig>(assets);
    RegisterConfig<config::CleanerConfig>(assets);
    RegisterConfig<config::LoaderConfig>(assets);
    RegisterConfig<config::UtilityConfig>(assets);
    RegisterConfig<config::ElevatorConfig>(assets);
}

}  // namespace game
