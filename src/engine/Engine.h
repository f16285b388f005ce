#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Screen.h"

namespace engine {

class Component;
class EventSystem;
class Localization;
class GameObject;
class Navigation;
class Scene;
class SoundPlayer;
class Haptics;
class SaveTransfer;
class TestAdNetwork;
class TestStore;
class Tweener;
struct Platform;

struct EngineOptions {
    bool virtualClock = true;           // advance exactly frameStep per frame (tests, driver, tools)
    double frameStep = 1.0 / 60.0;      // seconds per virtual frame
    uint64_t seed = 0;                  // of the engine's random source
    double maximumDeltaTime = 1.0 / 3;  // a real frame longer than this counts as this long
};

// The runtime: scenes, the component lifecycle and the frame loop.
//
// One frame: fixed steps that are due → input → Start of new components → Update →
// AfterUpdate (tweens, delayed calls) → LateUpdate → deferred destroys → render.
// An exception that escapes one callback is logged and the loop goes on with the next one.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& Options() const { return _options; }
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    const Clock& GetClock() const { return *_clock; }
    Random& GetRandom() { return _random; }
    // The device and content services, set by whoever runs the engine; throws std::logic_error
    // when none was set.
    Platform& GetPlatform() const;
    void SetPlatform(Platform* platform) { _platform = platform; }

    // Engine services: the walkable surface, tweens and delayed calls, input, the screen size.
    Navigation& GetNavigation() { return *_navigation; }
    Tweener& GetTweener() { return *_tweener; }
    EventSystem& GetEventSystem() { return *_eventSystem; }
    Screen& GetScreen() { return _screen; }
    // The local test advert network and the sandbox store.
    TestAdNetwork& GetAds() { return *_ads; }
    TestStore& GetStore() { return *_store; }
    // Where sounds go: a player that plays nothing unless the host installs one with a device.
    SoundPlayer& GetSound() { return *_sound; }
    // The player-facing texts and the language in use.
    Localization& GetLocalization() { return *_localization; }
    const Localization& GetLocalization() const { return *_localization; }
    void SetSoundPlayer(std::unique_ptr<SoundPlayer> player);
    Haptics& GetHaptics() { return *_haptics; }
    const Haptics& GetHaptics() const { return *_haptics; }
    // A device's vibration; none (a null one) keeps the switch the game set.
    void SetHaptics(std::unique_ptr<Haptics> haptics);
    // The player's backup of the save, where the platform offers one (none by default).
    SaveTransfer& GetSaveTransfer() { return *_saveTransfer; }
    void SetSaveTransfer(std::unique_ptr<SaveTransfer> transfer);
    // Counts changes of the object tree and of the components on it (parents, added and
    // destroyed components and objects), so a derived fact can be kept until the tree changes.
    uint64_t HierarchyVersion() const { return _hierarchyVersion; }
    // The clock of the layout stamps (GameObject::MarkLayoutChanged). Whoever reads it to remember
    // what it has seen finds every later change stamped after the value it read.
    uint64_t LayoutEpoch() {
        _layoutEpochRead = true;
        return _layoutEpoch;
    }
    const Screen& GetScreen() const { return _screen; }

    void Frame();

    Scene& CreateScene(std::string name, int buildIndex = -1);
    // Destroys every object of the scene now (OnDisable, OnDestroy) and forgets the scene.
    void UnloadSceneNow(Scene& scene);
    std::vector<Scene*> Scenes() const;

    // Deferred to the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // At once; only for objects no callback of this frame is still using (failed loads, unloads).
    void DestroyImmediate(GameObject& object) { DestroyNow(object); }

    // While suspended, new components wait for Awake / OnEnable until ResumeLifecycle is
    // called on their root; content loading uses this so fields are set before Awake.
    class LifecycleSuspension {
    public:
        explicit LifecycleSuspension(Engine& engine) : _engine(engine) { ++_engine._suspendDepth; }
        ~LifecycleSuspension() { --_engine._suspendDepth; }
        LifecycleSuspension(const LifecycleSuspension&) = delete;
        LifecycleSuspension& operator=(const LifecycleSuspension&) = delete;

    private:
        Engine& _engine;
    };
    bool IsLifecycleSuspended() const { return _suspendDepth > 0; }
    void ResumeLifecycle(GameObject& root);

    // Frame phases other systems hook into.
    Event<> FRAME_STARTED;  // scene loads and unloads complete here
    Event<> INPUT;          // input events are dispatched here
    Event<> AFTER_UPDATE;   // tweens and delayed calls
    Event<> RENDER;
    // Raised once by whoever ends the application, while every scene still stands.
    Event<> APPLICATION_QUIT;
    // Raised by the host when the application comes to the front (true) or leaves it (false).
    Event<bool> APPLICATION_FOCUS;

    // Runs a callback, logging what escapes it instead of stopping the frame.
    void Guarded(const char* what, const std::function<void()>& callback);

private:
    friend class Component;
    friend class GameObject;

    void Register(Component& component);
    void Invoke(Component& component, void (Component::*hook)(), const char* name);
    void AwakeAndEnable(Component& component);
    void Disable(Component& component);
    void RefreshActive(GameObject& object);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    // The frame's passes, each with the components it still has to call.
    enum Pass { kStartPass, kFixedUpdatePass, kUpdatePass, kLateUpdatePass, kPassCount };
    void RunPass(Pass pass);
    void Call(Pass pass, Component& component);
    void FlushDestroys();
    void AddLive(Component& component);
    void RemoveLive(Component& component);
    void Leave(Pass pass, Component& component);

    EngineOptions _options;
    Platform* _platform = nullptr;
    std::unique_ptr<Clock> _clock;
    VirtualClock* _virtualClock = nullptr;
    int64_t _lastFrameMilliseconds = 0;
    double _fixedAccumulator = 0.0;
    Time _time;
    Random _random;
    Screen _screen;
    std::unique_ptr<Navigation> _navigation;
    std::unique_ptr<Tweener> _tweener;
    std::unique_ptr<EventSystem> _eventSystem;
    std::unique_ptr<TestAdNetwork> _ads;
    std::unique_ptr<TestStore> _store;
    std::unique_ptr<Localization> _localization;
    std::unique_ptr<SoundPlayer> _sound;
    std::unique_ptr<Haptics> _haptics;
    std::unique_ptr<SaveTransfer> _saveTransfer;
    int _suspendDepth = 0;
    uint64_t _nextCreationOrder = 0;
    uint64_t _hierarchyVersion = 0;
    // Moves on at the first change after it was read, so the changes between two reads share
    // one stamp and stamping stops at the first ancestor already stamped with it.
    uint64_t _layoutEpoch = 1;
    bool _layoutEpochRead = false;
    // Per pass, the components whose OnEnable ran and OnDisable has not yet (active and enabled), in
    // creation order, less those with nothing to do in it: started ones leave the Start pass, and a
    // component whose class has no Update (LateUpdate, FixedUpdate) leaves that pass the first time
    // the empty one runs. A frame costs what its enabled behaviours do, however many hidden or
    // passive components (meshes, rectangles, images) a scene holds.
    std::array<std::vector<Component*>, kPassCount> _passes;
    uint64_t _passChanges = 0;  // counts insertions into and removals from _passes
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<GameObject*> _pendingObjectDestroys;
    std::vector<Component*> _pendingComponentDestroys;
};

}  // namespace engine
