#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class Engine;
class GameObject;
class Transform;

// A behaviour attached to a GameObject. The engine drives its lifecycle:
// Awake once when its object is first active in the hierarchy, OnEnable / OnDisable as it becomes
// active-and-enabled or stops being so, Start once before its first Update, then Update,
// LateUpdate and FixedUpdate each step while active and enabled, and OnDestroy when it or its
// object is destroyed (at the end of the frame). Across components, callbacks run in creation order.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Throws std::logic_error once the component has been destroyed.
    GameObject& GetGameObject() const {
        if (_gameObject == nullptr) Detached();
        return *_gameObject;
    }
    Transform& GetTransform() const {
        if (_gameObject == nullptr) Detached();
        return *_transform;
    }
    Engine& GetEngine() const {
        if (_gameObject == nullptr) Detached();
        return *_engine;
    }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }
    bool IsAttached() const { return _gameObject != nullptr; }
    // Callbacks across components run in this order.
    uint64_t CreationOrder() const { return _creationOrder; }

protected:
    Component() = default;
    // Called by the canvas's and the rectangle's constructors: an object counts the canvases it
    // holds and keeps its first rectangle, so neither is looked for by a cast of each component.
    void CountAsCanvas() { _isCanvas = true; }
    void CountAsRectTransform() { _isRectTransform = true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;

    // The steps run each frame. The engine stops calling one its class leaves out: these empty
    // versions say so when they run, and being private no override can call them by mistake.
    virtual void Update() { _emptySteps |= kNoUpdate; }
    virtual void LateUpdate() { _emptySteps |= kNoLateUpdate; }
    virtual void FixedUpdate() { _emptySteps |= kNoFixedUpdate; }

    static constexpr uint8_t kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4;

    [[noreturn]] static void Detached();

    GameObject* _gameObject = nullptr;
    // Its object's, set with it when the component is attached (asked for in every frame's work).
    Transform* _transform = nullptr;
    Engine* _engine = nullptr;
    uint8_t _emptySteps = 0;  // the steps found to do nothing, which the passes skip
    uint64_t _creationOrder = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _destroyed = false;
    bool _isCanvas = false;
    bool _isRectTransform = false;
};

}  // namespace engine
