/*
 * Builds the services that content loading and scenes need around a temporary folder that lives as
 * long as the object. The constructor registers the content types and hands the finished platform
 * to the engine; templates are then written with WriteResource and read through the loader. The
 * engine and prefs are borrowed and must outlive it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/CalendarClock.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "flow/ContentTypes.h"
#include "support/TempDir.h"

namespace testsupport {

// The platform services of a headless game, lent to a test's engine: the game's content types,
// a content folder of the test's own (templates it writes), scenes, a fixed calendar and a device.
class PlatformServices {
public:
    // Members are built in the order of their declaration: _directory comes first because
    // ContentRoot() reads its path while _assets is being built, and _platform last because it
    // gathers the others.
    PlatformServices(engine::Engine& engine, engine::PrefsStore& prefs, std::string_view folderPrefix)
        : _directory(folderPrefix),
          _assets(ContentRoot()),
          _loader(engine, _registry, _assets),
          _scenes(engine, _loader, {}),
          _calendar(engine::CalendarTime{}),
          _device(_directory.File("data")),
          _platform{engine, prefs, _scenes, _loader, _assets, _calendar, _device} {
        engine::RegisterEngineContentTypes(_registry);
        game::RegisterContentTypes(_registry, _assets);
        engine.SetPlatform(&_platform);
    }

    std::filesystem::path ContentRoot() const { return std::filesystem::path(_directory.Path()) / "content"; }

    // Writes <content>/resources/<resourcePath>.json.
    void WriteResource(const std::string& resourcePath, const std::string& text) const {
        const std::filesystem::path file = ContentRoot() / "resources" / (resourcePath + ".json");
        // A resource path such as "templates/Door" contains folders, and the stream does not
        // create them.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes when this statement ends, so the text can be read back at
        // once; an existing file is replaced.
        std::ofstream(file) << text;
    }

    engine::ContentLoader& Loader() { return _loader; }
    engine::Platform& Platform() { return _platform; }

private:
    TempDir _directory;
    engine::ComponentRegistry _registry;
    engine::AssetStore _assets;
    engine::ContentLoader _loader;
    engine::SceneManager _scenes;
    engine::FixedCalendarClock _calendar;
    engine::Device _device;
    engine::Platform _platform;
};

}  // namespace testsupport
