/*
 * Takes components from Awake to OnDestroy and runs them frame by frame. Enabling a component puts
 * it on per-pass lists sorted by creation order, which each frame walks between the raised events;
 * disabling takes it off. A counter of list changes lets a walk in progress find its place again
 * after a callback has altered the list. Deferred destroys wait in two queues emptied after
 * LateUpdate, while scene unloads act at once. Standard exceptions from component callbacks are
 * logged and the loop goes on, but a ContentError passes through to the caller.
 */
#include "engine/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "engine/Haptics.h"
#include "engine/Log.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/ads/TestStore.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/content/ContentError.h"
#include "engine/nav/Navigation.h"
#include "engine/prefs/SaveTransfer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle hands over memory from malloc; free also accepts the null pointer a failure
    // leaves.
    std::free(demangled);
    return name;
}

std::string Describe(const Component& component, const char* callback) {
    // A destroyed component has lost its link to its object, so there is no path to ask for.
    std::string where = component.IsDestroyed() ? std::string("?") : component.GetGameObject().Path();
    return ReadableTypeName(typeid(component)) + "." + callback + " on " + where;
}

// Upper bound of fixed steps in one frame, so a long stall cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

Engine::Engine(EngineOptions options) : _options(options), _random(options.seed) {
    if (_options.virtualClock) {
        auto clock = std::make_unique<VirtualClock>();
        // The raw pointer gives access to AdvanceSeconds, which Clock lacks. _clock owns the
        // object; a null _virtualClock is how Frame knows that it runs on real time.
        _virtualClock = clock.get();
        _clock = std::move(clock);
    } else {
        _clock = std::make_unique<SteadyClock>();
    }
    _lastFrameMilliseconds = _clock->Milliseconds();
    // Services are built one after another with a reference to this engine, so a constructor here
    // finds the ones below it still null.
    _navigation = std::make_unique<Navigation>(*this);
    _tweener = std::make_unique<Tweener>(*this);
    _eventSystem = std::make_unique<EventSystem>(*this);
    _ads = std::make_unique<TestAdNetwork>(*this);
    _store = std::make_unique<TestStore>(*this);
    _localization = std::make_unique<Localization>();
    _sound = std::make_unique<NullSoundPlayer>();
    _haptics = std::make_unique<Haptics>();
    _saveTransfer = std::make_unique<SaveTransfer>();
}

void Engine::SetSoundPlayer(std::unique_ptr<SoundPlayer> player) {
    // The switches the game set stay as they were.
    const bool effectsOn = _sound->EffectsOn();
    const bool musicOn = _sound->MusicOn();
    // Replacing the player destroys the old one, which is why its switches are read first. A null
    // argument becomes a silent player, so GetSound can always dereference.
    _sound = player ? std::move(player) : std::make_unique<NullSoundPlayer>();
    _sound->SetEffectsOn(effectsOn);
    _sound->SetMusicOn(musicOn);
}

void Engine::SetSaveTransfer(std::unique_ptr<SaveTransfer> transfer) {
    // Null brings back the default object, so GetSaveTransfer has something to refer to.
    _saveTransfer = transfer ? std::move(transfer) : std::make_unique<SaveTransfer>();
}

void Engine::SetHaptics(std::unique_ptr<Haptics> haptics) {
    const bool on = _haptics->Switch();
    _haptics = haptics ? std::move(haptics) : std::make_unique<Haptics>();
    _haptics->SetOn(on);
}

Platform& Engine::GetPlatform() const {
    if (_platform == nullptr) throw std::logic_error("the engine runs without platform services");
    return *_platform;
}

// Unloading scene by scene runs OnDisable and OnDestroy while the engine's services still stand.
// Each unload erases its scene, which ends the loop.
Engine::~Engine() {
    while (!_scenes.empty()) UnloadSceneNow(*_scenes.back());
}

Scene& Engine::CreateScene(std::string name, int buildIndex) {
    _scenes.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
    return *_scenes.back();
}

// The loop rereads the last root each time, so it copes with hooks that add or remove roots; it
// ends because DestroyNow detaches the root it is given. The scene reference is dead after the
// erase.
void Engine::UnloadSceneNow(Scene& scene) {
    while (!scene._roots.empty()) DestroyNow(*scene._roots.back());
    auto it =
        std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& held) { return held.get() == &scene; });
    if (it != _scenes.end()) _scenes.erase(it);
}

std::vector<Scene*> Engine::Scenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    return scenes;
}

// Handlers are tried in order, so the one for ContentError has to stay ahead of the general ones,
// which would swallow it.
void Engine::Guarded(const char* what, const std::function<void()>& callback) {
    try {
        callback();
    } catch (const ContentError&) {
        throw;  // broken content stops the game; it is not one callback's mishap
    } catch (const std::exception& error) {
        LogSink::Instance().Exception(std::string(what) + ": " + ReadableTypeName(typeid(error)) + ": " +
                                      error.what());
    } catch (...) {
        LogSink::Instance().Exception(std::string(what) + ": unknown exception");
    }
}

// After a logged exception this returns normally. Callers set their flags before calling, so an
// Awake or OnEnable that throws counts as done and is not repeated.
void Engine::Invoke(Component& component, void (Component::*hook)(), const char* name) {
    try {
        (component.*hook)();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        LogSink::Instance().Exception(Describe(component, name) + ": " + ReadableTypeName(typeid(error)) +
                                      ": " + error.what());
    } catch (...) {
        LogSink::Instance().Exception(Describe(component, name) + ": unknown exception");
    }
}

// The numbers are unique and only grow. The pass lists are sorted by them, and RunPass uses them
// to tell components made during a pass from older ones.
void Engine::Register(Component& component) {
    component._creationOrder = _nextCreationOrder++;
}

namespace {

// Finds the first entry whose order is not below the given one, which serves both searching and
// inserting. In a list with orders 2, 5, 9, asking for 5 gives index 1 and asking for 7 gives
// index 2, the place before 9.
auto PositionOf(std::vector<Component*>& list, uint64_t creationOrder) {
    return std::lower_bound(
        list.begin(), list.end(), creationOrder,
        [](const Component* held, uint64_t order) { return held->CreationOrder() < order; });
}

}  // namespace

void Engine::AddLive(Component& component) {
    ++_passChanges;
    // Decides which lists a component joins: the Start list until it has started, and the others
    // unless that step is already marked as empty. A component enabled again therefore skips the
    // passes it has left for good.
    const auto wanted = [&](Pass pass) {
        switch (pass) {
            case kStartPass:
                return !component._started;
            case kFixedUpdatePass:
                return (component._emptySteps & Component::kNoFixedUpdate) == 0;
            case kUpdatePass:
                return (component._emptySteps & Component::kNoUpdate) == 0;
            case kLateUpdatePass:
                return (component._emptySteps & Component::kNoLateUpdate) == 0;
            case kPassCount:
                break;
        }
        return false;
    };
    for (int pass = 0; pass < kPassCount; ++pass) {
        if (!wanted(static_cast<Pass>(pass))) continue;
        auto& list = _passes[static_cast<size_t>(pass)];
        // A newly made component usually has the highest order and is appended. An older one
        // enabled again goes to its sorted place: with 3 and 8 listed, 5 goes between them.
        if (list.empty() || list.back()->_creationOrder < component._creationOrder) {
            list.push_back(&component);
        } else {
            list.insert(PositionOf(list, component._creationOrder), &component);
        }
    }
}

void Engine::Leave(Pass pass, Component& component) {
    auto& list = _passes[static_cast<size_t>(pass)];
    auto at = PositionOf(list, component._creationOrder);
    // The search gives the next higher entry when the component is absent, so the pointer must be
    // compared too. Leaving a list it is not on changes nothing, not even the counter.
    if (at == list.end() || *at != &component) return;
    ++_passChanges;
    list.erase(at);
}

void Engine::RemoveLive(Component& component) {
    for (int pass = 0; pass < kPassCount; ++pass) Leave(static_cast<Pass>(pass), component);
}

void Engine::AwakeAndEnable(Component& component) {
    if (component._destroyed) return;
    if (!component._awoken) {
        component._awoken = true;
        Invoke(component, &Component::Awake, "Awake");
    }
    // Read again after Awake, which may have destroyed or disabled its own component.
    // _enableCalled keeps OnEnable from running twice without an OnDisable between.
    if (component._destroyed || !component._enabled || component._enableCalled) return;
    if (component._gameObject == nullptr || !component._gameObject->ActiveInHierarchy()) return;
    // Set, and the lists joined, before the hook runs, so a component that disables itself inside
    // OnEnable is properly taken off again by Disable.
    component._enableCalled = true;
    AddLive(component);
    Invoke(component, &Component::OnEnable, "OnEnable");
}

void Engine::Disable(Component& component) {
    if (!component._enableCalled) return;
    // Cleared before the hook, so a nested Disable from OnDisable returns at once.
    component._enableCalled = false;
    RemoveLive(component);
    Invoke(component, &Component::OnDisable, "OnDisable");
}

namespace {

void CollectSubtree(GameObject& object, std::vector<GameObject*>& objects) {
    objects.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectSubtree(object.Child(i), objects);
}

}  // namespace

void Engine::RefreshActive(GameObject& object) {
    std::vector<GameObject*> objects;
    CollectSubtree(object, objects);
    for (GameObject* member : objects) {
        // Walks a copy, because hooks may add or remove components of this object; the shared
        // pointers also keep each one alive during its call.
        for (const auto& held : std::vector<std::shared_ptr<Component>>(member->Components())) {
            if (member->ActiveInHierarchy()) {
                // While the lifecycle is suspended only the enabling waits, for ResumeLifecycle;
                // disabling still happens at once.
                if (!IsLifecycleSuspended()) AwakeAndEnable(*held);
            } else {
                Disable(*held);
            }
        }
    }
}

void Engine::ResumeLifecycle(GameObject& root) {
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    std::vector<std::shared_ptr<Component>> components;
    for (GameObject* object : objects) {
        for (const auto& held : object->Components()) components.push_back(held);
    }
    // Components wake in creation order across the whole tree, not parent first: a child's
    // component numbered 3 wakes before its parent's numbered 7.
    std::sort(components.begin(), components.end(),
              [](const auto& a, const auto& b) { return a->_creationOrder < b->_creationOrder; });
    for (const auto& component : components) {
        // Checked just before each call, since an earlier component's hook may have destroyed or
        // deactivated this one. _destroyed comes first because a destroyed component has no object
        // to ask.
        if (!component->_destroyed && component->_gameObject->ActiveInHierarchy()) AwakeAndEnable(*component);
    }
}

void Engine::Destroy(GameObject& object) {
    if (object._destroyPending || object._destroyed) return;
    // This flag keeps an object from being queued twice; for components the queue itself is
    // searched instead.
    object._destroyPending = true;
    _pendingObjectDestroys.push_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component._destroyed) return;
    if (std::find(_pendingComponentDestroys.begin(), _pendingComponentDestroys.end(), &component) ==
        _pendingComponentDestroys.end()) {
        _pendingComponentDestroys.push_back(&component);
    }
}

void Engine::DestroyNow(Component& component) {
    if (component._destroyed) return;
    ++_hierarchyVersion;
    Disable(component);
    // OnDestroy answers Awake: a component that never woke goes without it. Disable above has
    // already run OnDisable if it was due.
    if (component._awoken) {
        Invoke(component, &Component::OnDestroy, "OnDestroy");
    }
    component._destroyed = true;
    if (GameObject* owner = component._gameObject) {
        if (component._isCanvas) --owner->_canvases;
        if (component._isRectTransform) owner->ForgetRectTransform(component);
    }
    // The queue holds plain pointers, so the entry must go before the component may be freed.
    // FlushDestroys also relies on this to make progress.
    auto& pending = _pendingComponentDestroys;
    pending.erase(std::remove(pending.begin(), pending.end(), &component), pending.end());
    if (GameObject* owner = component._gameObject) {
        owner->MarkLayoutChanged();
        component._gameObject = nullptr;
        // Erasing may release the last owner of the component: nothing below may touch it.
        auto& held = owner->_components;
        held.erase(std::find_if(held.begin(), held.end(),
                                [&](const auto& item) { return item.get() == &component; }));
    }
}

void Engine::DestroyNow(GameObject& object) {
    ++_hierarchyVersion;
    if (object._destroyed) return;
    std::vector<GameObject*> objects;
    CollectSubtree(object, objects);
    // These shared pointers keep the components alive to the end of the function, past the
    // deletion of their objects.
    std::vector<std::shared_ptr<Component>> components;
    for (GameObject* member : objects) {
        for (const auto& held : member->Components()) components.push_back(held);
    }
    // The whole subtree is disabled before the first OnDestroy, so no component in it gets
    // OnDisable after another's OnDestroy.
    for (const auto& component : components) Disable(*component);
    for (const auto& component : components) {
        if (component->_destroyed) continue;
        if (component->_awoken) {
            Invoke(*component, &Component::OnDestroy, "OnDestroy");
        }
        component->_destroyed = true;
        if (GameObject* owner = component->_gameObject) {
            if (component->_isCanvas) --owner->_canvases;
            if (component->_isRectTransform) owner->ForgetRectTransform(*component);
        }
    }
    // Every object of the subtree leaves the queue, not just the top one. If a parent and its
    // child were both queued, destroying the parent would otherwise leave a dangling pointer to
    // the child.
    for (GameObject* member : objects) {
        member->_destroyed = true;
        auto& pending = _pendingObjectDestroys;
        pending.erase(std::remove(pending.begin(), pending.end(), member), pending.end());
    }
    for (const auto& component : components) {
        auto& pending = _pendingComponentDestroys;
        pending.erase(std::remove(pending.begin(), pending.end(), component.get()), pending.end());
        // Someone else may still share ownership of the component; clearing the link keeps it from
        // pointing at a deleted object.
        component->_gameObject = nullptr;
    }
    // Has to come before the detaching, while the parent is still known.
    if (GameObject* parent = object.Parent()) parent->MarkLayoutChanged();
    // Takes ownership out of the tree; the reset then deletes the object, and the reference passed
    // in is dead.
    std::unique_ptr<GameObject> owned = object.DetachFromContainer();
    owned.reset();
}

// Hooks may queue further destroys, so the loop goes on until both queues are empty. Nothing is
// popped here: DestroyNow removes the entry itself.
void Engine::FlushDestroys() {
    while (!_pendingObjectDestroys.empty() || !_pendingComponentDestroys.empty()) {
        if (!_pendingComponentDestroys.empty()) {
            Component* component = _pendingComponentDestroys.front();
            DestroyNow(*component);
            continue;
        }
        GameObject* object = _pendingObjectDestroys.front();
        DestroyNow(*object);
    }
}

void Engine::Call(Pass pass, Component& component) {
    switch (pass) {
        case kStartPass:
            // Leaving the list and setting the flag come before the call, so a Start that throws
            // is not tried again and the component still gets its updates.
            Leave(kStartPass, component);
            component._started = true;
            component.Start();
            return;
        case kFixedUpdatePass:
            // Fixed steps run ahead of the Start pass in a frame, so a new component stays listed
            // but is passed over until it has started.
            if (!component._started) return;
            component.FixedUpdate();
            // AddLive keeps out components with this bit, so finding it here means it was set
            // since they joined, and later visits would be wasted.
            if (component._emptySteps & Component::kNoFixedUpdate) Leave(pass, component);
            return;
        case kUpdatePass:
            if (!component._started) return;
            component.Update();
            if (component._emptySteps & Component::kNoUpdate) Leave(pass, component);
            return;
        case kLateUpdatePass:
            if (!component._started) return;
            component.LateUpdate();
            if (component._emptySteps & Component::kNoLateUpdate) Leave(pass, component);
            return;
        case kPassCount:
            return;
    }
}

void Engine::RunPass(Pass pass) {
    // Components made during the pass wait for the next one. A callback may enable, disable or
    // destroy others: the walk then goes on after the last component visited, in creation order.
    auto& list = _passes[static_cast<size_t>(pass)];
    const uint64_t madeBefore = _nextCreationOrder;
    uint64_t seenChanges = _passChanges;
    uint64_t lastVisited = 0;
    // Creation orders begin at 0, so lastVisited alone could not tell "none yet" from the first
    // component.
    bool visitedAny = false;
    for (size_t i = 0;; ++i) {
        if (seenChanges != _passChanges) {
            seenChanges = _passChanges;
            // Continues at the first order above the last one visited. With orders 2, 5, 9, if 5
            // destroys 2 the list becomes 5, 9; index 2 would miss 9, while the search gives index
            // 1.
            i = !visitedAny ? 0
                            : static_cast<size_t>(std::upper_bound(list.begin(), list.end(), lastVisited,
                                                                   [](uint64_t order, const Component* held) {
                                                                       return order < held->_creationOrder;
                                                                   }) -
                                                  list.begin());
        }
        if (i >= list.size()) break;
        Component* component = list[i];
        // The list is sorted, so everything from here on is new as well and the walk can stop.
        if (component->_creationOrder >= madeBefore) break;
        lastVisited = component->_creationOrder;
        visitedAny = true;
        try {
            Call(pass, *component);
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            const char* phase = pass == kStartPass        ? "Start"
                                : pass == kUpdatePass     ? "Update"
                                : pass == kLateUpdatePass ? "LateUpdate"
                                                          : "FixedUpdate";
            LogSink::Instance().Exception(Describe(*component, phase) + ": " +
                                          ReadableTypeName(typeid(error)) + ": " + error.what());
        }
    }
}

void Engine::Frame() {
    Guarded("frame start", [&] { FRAME_STARTED.Raise(); });

    double raw;
    if (_virtualClock != nullptr) {
        raw = _options.frameStep;
        _virtualClock->AdvanceSeconds(raw);
    } else {
        const int64_t now = _clock->Milliseconds();
        // A stall is cut, not caught up later: with the default limit two seconds count as a third
        // of one, and the next frame measures from now.
        raw = std::min(static_cast<double>(now - _lastFrameMilliseconds) / 1000.0, _options.maximumDeltaTime);
        _lastFrameMilliseconds = now;
    }
    _time._unscaledDeltaTime = static_cast<float>(raw);
    _time._deltaTime = static_cast<float>(raw * _time._timeScale);
    _time._time += _time._deltaTime;
    _time._unscaledTime += raw;
    ++_time._frameCount;
    Guarded("sound", [&] { _sound->NextFrame(_time._unscaledTime); });

    // Fed with scaled time, so a time scale of 0 stops the fixed steps while the other passes go
    // on.
    _fixedAccumulator += _time._deltaTime;
    int fixedSteps = 0;
    // The small tolerance keeps rounding in the sum from delaying a step that is due by a frame.
    while (_fixedAccumulator >= Time::kFixedDeltaTime - 1e-7 && fixedSteps < kMaxFixedStepsPerFrame) {
        RunPass(kFixedUpdatePass);
        _fixedAccumulator -= Time::kFixedDeltaTime;
        ++fixedSteps;
    }
    // After a full batch at most one step is carried over: with eleven due, eight run, one is kept
    // and two are dropped.
    if (fixedSteps == kMaxFixedStepsPerFrame)
        _fixedAccumulator = std::min<double>(_fixedAccumulator, Time::kFixedDeltaTime);

    Guarded("input", [&] { INPUT.Raise(); });
    // Comes before Update, so a component started here gets its first Update in the same frame.
    // One made during this pass waits for the next frame.
    RunPass(kStartPass);
    RunPass(kUpdatePass);
    Guarded("after update", [&] { AFTER_UPDATE.Raise(); });
    RunPass(kLateUpdatePass);
    // Runs before the render event, so its handlers no longer meet objects destroyed in this
    // frame's passes.
    FlushDestroys();
    Guarded("render", [&] { RENDER.Raise(); });
}

}  // namespace engine
