#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/CalendarClock.h"
#include "engine/Json.h"
#include "engine/ads/TestAdNetwork.h"

namespace engine {
class AssetStore;
class ComponentRegistry;
class ContentLoader;
class Device;
class Scene;
class Engine;
class FramePrefsStore;
class PrefsStore;
class SceneManager;
struct Platform;
}  // namespace engine

namespace game {
class GameStartBehaviour;
}

namespace app {

struct RuntimeOptions {
    std::filesystem::path contentDirectory;
    std::filesystem::path dataDirectory;
    bool virtualClock = true;
    double frameStep = 1.0 / 60.0;  // seconds per virtual frame
    uint64_t seed = 0;
    std::optional<engine::CalendarTime> now;  // a fixed calendar instead of the device's
    // The local test ad network's behaviour; off unless asked for, so tools and tests see no adverts.
    engine::TestAdMode adsMode = engine::TestAdMode::Off;
    bool developmentBuild = false;  // a development build whatever the build options say
    // Plays sound on the device (the window, the browser). Headless runs, tests and screenshots
    // leave it off: they play nothing and open no device.
    bool sound = false;
    // When set, the store appends a line before and after each commit (see FramePrefsStore).
    std::filesystem::path commitLog;
};

// One running game: the engine with its content, the device's services and the boot scene.
class GameRuntime {
public:
    // Opens the save and the content and loads the boot scene; the game starts with the first
    // frame. Throws engine::ContentError for broken content.
    explicit GameRuntime(const RuntimeOptions& options);
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    void Frame();
    void Reload();
    // Reloads with `whileDown` run once the old game flow is down and before the new one starts, so
    // that what it writes to the store (a restored backup) is neither written over by the old game
    // going nor missed by the new one.
    void ReloadWith(const std::function<void()>& whileDown);
    // The player is leaving: tries once more to save what is pending, while the game still shows.
    // Returns the message (also logged and put on screen) when changes could not be saved.
    std::string SaveBeforeQuit();
    // The snapshot of the driver's state command.
    engine::Json State() const;
    void SetCalendarNow(engine::CalendarTime now);

    engine::Engine& Engine() { return *_engine; }
    // The store itself: a change made here between frames (the driver's prefs commands) is committed
    // by its own Save. The game writes through the frame store, committed at the end of each frame.
    engine::PrefsStore& Prefs();
    engine::FramePrefsStore& FramePrefs() { return *_prefs; }
    game::GameStartBehaviour& Boot() const;
    const RuntimeOptions& Options() const { return _options; }

private:
    engine::Json AdsStateJson() const;
    // The engine's sound player: whether a device plays, the switches, and the effects played (or,
    // headless, that would have played) by cue.
    engine::Json SoundStateJson() const;
    // The boot scene's start-up component; null when the scene has none.
    static game::GameStartBehaviour* FindBoot(engine::Scene& bootScene);
    // The game loaded the boot scene again (a restart from the developer panel): follow its new
    // start-up component.
    void OnSceneLoaded(engine::Scene& scene);

    RuntimeOptions _options;
    std::unique_ptr<engine::FramePrefsStore> _prefs;
    std::unique_ptr<engine::Device> _device;
    std::unique_ptr<engine::SettableCalendarClock> _calendar;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::ComponentRegistry> _components;
    std::unique_ptr<engine::AssetStore> _assets;
    std::unique_ptr<engine::ContentLoader> _content;
    std::unique_ptr<engine::SceneManager> _scenes;
    std::unique_ptr<engine::Platform> _platform;
    game::GameStartBehaviour* _boot = nullptr;
};

}  // namespace app
