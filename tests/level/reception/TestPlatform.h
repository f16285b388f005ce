/*
 * Puts together a working engine around a temporary folder, so that a test can write templates as
 * files and have them loaded as the game would. The members depend on one another in the order
 * they are declared: the folder gives the asset store its root, the loader uses the store and the
 * registry, and the platform refers to nearly all of them. The content types are registered before
 * the engine is given the platform.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/CalendarClock.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/SceneManager.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/ContentTypes.h"
#include "support/TempDir.h"

namespace testsupport {

// An engine with the game's content types and a content folder of its own, for tests that
// instantiate templates; headless, virtual clock, fixed seed.
class TestPlatform {
public:
    TestPlatform()
        : _assets(Root()),
          _loader(_engine, _registry, _assets),
          _scenes(_engine, _loader, {}),
          _calendar(engine::CalendarTime{}),
          _device(_directory.File("data")),
          _platform{_engine, _prefs, _scenes, _loader, _assets, _calendar, _device} {
        engine::RegisterEngineContentTypes(_registry);
        game::RegisterContentTypes(_registry, _assets);
        // The engine is given the address of a member, so this object has to stay where it is
        // while the engine is in use.
        _engine.SetPlatform(&_platform);
    }

    // Writes <content>/resources/<resourcePath>.json.
    void WriteResource(const std::string& resourcePath, const std::string& text) {
        // "rooms/bed" becomes content/resources/rooms/bed.json; the suffix is appended, so dots in
        // the name are kept.
        const std::filesystem::path file = Root() / "resources" / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary and closes with this statement, so the text can be loaded
        // straight afterwards. An existing file is replaced.
        std::ofstream(file) << text;
    }

    engine::Engine& Engine() { return _engine; }
    const engine::Engine& Engine() const { return _engine; }
    engine::PrefsStore& Prefs() { return _prefs; }
    engine::ContentLoader& Loader() { return _loader; }
    engine::Platform& Platform() { return _platform; }

private:
    std::filesystem::path Root() const { return std::filesystem::path(_directory.Path()) / "content"; }

    // Must stay the first member, as Root() already reads it while the asset store is being built.
    TempDir _directory{"hotel-level-test"};
    engine::Engine _engine;
    engine::MemoryPrefsStore _prefs;
    engine::ComponentRegistry _registry;
    engine::AssetStore _assets;
    engine::ContentLoader _loader;
    engine::SceneManager _scenes;
    engine::FixedCalendarClock _calendar;
    engine::Device _device;
    engine::Platform _platform;
};

}  // namespace testsupport
