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
    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;

    GameObject* _gameObject = nullptr;
    uint64_t _creationOrder = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _destroyed = false;
};

}  // namespace engine
