#pragma once

#include <filesystem>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "config/GameConfig.h"
#include "core/Context.h"
#include "core/Injector.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Localization.h"
#include "hud/ComponentPoolFactory.h"
#include "level/world/GameManager.h"
#include "support/PlatformServices.h"

namespace testsupport {

// What start-up assembles under a played hotel, for tests that build places, panels and modules
// by hand: a headless engine on its virtual clock, an in-memory store, the game configuration,
// the game clock, the hotel's registry and a root context holding the injector and those four.
// A content folder of the test's own, with the game's content types, is lent to the engine on
// request (UseContent), for tests that instantiate templates.
class GameTestBed {
public:
    using Configure = std::function<void(config::GameConfig&)>;

    // `configure` sets the configuration up before the registry reads the saved game with it.
    explicit GameTestBed(const Configure& configure = {}) : _config(std::make_shared<config::GameConfig>()) {
        if (configure) configure(*_config);
        _engine.GetLocalization().LoadFolder(std::filesystem::path(HOTEL_CONTENT_DIR) / "text");
        _timer = std::make_shared<core::Timer>(_engine.GetClock());
        _manager = std::make_shared<level::GameManager>(*_config, _prefs);
        _injector = std::make_shared<core::Injector>(_context);
        _context->Install(_injector, _config, _timer, _manager);
    }
    GameTestBed(const GameTestBed&) = delete;
    GameTestBed& operator=(const GameTestBed&) = delete;
    virtual ~GameTestBed() {
        if (_services) _engine.SetPlatform(nullptr);
    }

    // Lends the engine the platform services over a fresh content folder named after the prefix.
    PlatformServices& UseContent(std::string_view folderPrefix) {
        if (!_services) _services.emplace(_engine, _prefs, folderPrefix);
        return *_services;
    }
    PlatformServices& Content() {
        if (!_services)
            throw std::logic_error("GameTestBed: call UseContent before using the content folder");
        return *_services;
    }
    // Writes <content>/resources/<resourcePath>.json.
    void WriteResource(const std::string& resourcePath, const std::string& text) {
        Content().WriteResource(resourcePath, text);
    }

    template <class T>
    T& Inject(T& object) {
        _injector->Inject(object);
        return object;
    }

    // A module on its view, injected and initialized, as the play state builds one.
    template <class TModule, class TView>
    std::shared_ptr<TModule> Module(TView& view) {
        auto module = std::make_shared<TModule>(view);
        _injector->Inject(*module);
        module->Initialize();
        return module;
    }

    // One frame of the engine, then the game clock's tick, as the start-up component forwards it.
    void Frame() {
        _engine.Frame();
        _timer->OnFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames until the game clock has run `seconds` further.
    void Advance(double seconds) {
        const double end = _timer->Time() + seconds;
        while (_timer->Time() < end) Frame();
    }

    engine::Engine _engine;
    engine::MemoryPrefsStore _prefs;
    std::shared_ptr<config::GameConfig> _config;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<level::GameManager> _manager;
    std::shared_ptr<core::Context> _context = std::make_shared<core::Context>();
    std::shared_ptr<core::Injector> _injector;

private:
    std::optional<PlatformServices> _services;
};

// A pool of copies of a content template under parent, made (with its storage) when it wakes.
inline ui::ComponentPoolFactory& AddPool(engine::GameObject& parent, const std::string& name,
                                         const std::string& templatePath, int count) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& pool = object.AddComponent<ui::ComponentPoolFactory>();
    pool._template = templatePath;
    pool._count = count;
    pool._content = &object.GetTransform();
    pool._poolStorage = &object.CreateChild("Storage").GetTransform();
    return pool;
}

}  // namespace testsupport
