#pragma once

namespace engine {

class AssetStore;
class CalendarClock;
class ContentLoader;
class Device;
class Engine;
class PrefsStore;
class SceneManager;

// The services of the device and the engine that the game reaches through its injection
// context: the preference store, scenes, content, the calendar and the device. The executable
// builds them and hands them over; nothing in the game looks them up globally.
struct Platform {
    Engine& engine;
    PrefsStore& prefs;
    SceneManager& scenes;
    ContentLoader& content;
    AssetStore& assets;
    CalendarClock& calendar;
    const Device& device;
};

}  // namespace engine
