#pragma once

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/text/Localization.h"
#include "support/PlatformServices.h"

namespace testsupport {

// An engine with the game's content types and a content folder of its own, for tests that
// instantiate templates; headless, virtual clock, fixed seed.
class TestPlatform {
public:
    TestPlatform() {
        _engine.GetLocalization().LoadFolder(std::filesystem::path(HOTEL_CONTENT_DIR) / "text");
    }

    void WriteResource(const std::string& resourcePath, const std::string& text) {
        _services.WriteResource(resourcePath, text);
    }

    engine::Engine& Engine() { return _engine; }
    const engine::Engine& Engine() const { return _engine; }
    engine::PrefsStore& Prefs() { return _prefs; }
    engine::ContentLoader& Loader() { return _services.Loader(); }
    engine::Platform& Platform() { return _services.Platform(); }

private:
    engine::Engine _engine;
    engine::MemoryPrefsStore _prefs;
    PlatformServices _services{_engine, _prefs, "hotel-level-test"};
};

}  // namespace testsupport
