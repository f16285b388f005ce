// A content file made of the fuzzer's bytes, read the three ways the game reads content: as a scene
// (built, not awoken, as `hotel validate` does), as a template (built and awoken, as a pool copies
// it) and as a record. Broken content must end in a ContentError, never in a crash or a hang.
#include <filesystem>
#include <memory>

#include "FuzzSupport.h"
#include "config/ConfigContentTypes.h"
#include "config/ConfigReader.h"
#include "config/ConfigValidation.h"
#include "engine/CalendarClock.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/SceneManager.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/scene/Scene.h"
#include "hud/UiHudContentTypes.h"
#include "level/world/Kinds.h"

namespace {

namespace fs = std::filesystem;

// A content folder of its own: the repository's records and templates, and the fuzzed file.
struct Game {
    Game()
        : root(MakeRoot()),
          device(fuzz::ScratchDirectory() / "data"),
          assets(root),
          loader(engine, components, assets),
          scenes(engine, loader, {"scenes/Fuzz.json"}),
          platform{engine, prefs, scenes, loader, assets, calendar, device} {
        engine::RegisterEngineContentTypes(components);
        ui::RegisterHudContentTypes(components);
        level::OfferKindRecordTypes();
        config::RegisterConfigAssetTypes(assets);
        engine.SetPlatform(&platform);
    }

    static fs::path MakeRoot() {
        fuzz::SilenceLog();
        const fs::path root = fuzz::ScratchDirectory() / "content";
        fs::create_directories(root / "scenes");
        fs::copy(fs::path(HOTEL_CONTENT_DIR) / "resources", root / "resources", fs::copy_options::recursive);
        return root;
    }

    fs::path root;
    engine::MemoryPrefsStore prefs;
    engine::SettableCalendarClock calendar;
    engine::Device device;
    engine::Engine engine;
    engine::ComponentRegistry components;
    engine::AssetStore assets;
    engine::ContentLoader loader;
    engine::SceneManager scenes;
    engine::Platform platform;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    const std::string_view bytes = fuzz::AsText(data, size);
    fuzz::WriteFile(game.root / "scenes/Fuzz.json", bytes);
    fuzz::WriteFile(game.root / "resources/templates/Fuzz.json", bytes);

    try {
        engine::Scene& scene = game.loader.LoadScene("scenes/Fuzz.json", 1, /*awake=*/false);
        game.engine.UnloadSceneNow(scene);
    } catch (const engine::ContentError&) {
    }

    engine::Scene& scratch = game.engine.CreateScene("fuzz");
    try {
        game.loader.Instantiate("templates/Fuzz", scratch);
    } catch (const engine::ContentError&) {
    }
    game.engine.UnloadSceneNow(scratch);

    try {
        const engine::Json json = engine::Json::parse(bytes);
        const std::string type = json.is_object() && json.contains("type") && json["type"].is_string()
                                     ? json["type"].get<std::string>()
                                     : std::string();
        if (config::IsConfigAssetTypeName(type)) {
            const auto asset = config::ReadConfigAsset(json, "resources/configs/Fuzz.json");
            (void)config::ValidateConfigAsset(*asset);
        }
    } catch (const engine::Json::exception&) {
    } catch (const engine::ContentError&) {
    }
    engine::LogSink::Instance().Clear();
    return 0;
}
