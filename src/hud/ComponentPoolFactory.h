#pragma once

#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "core/BehaviourComponent.h"
#include "core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace ui {

// The parts of a pool that do not depend on the component type handed out.
class IComponentPoolFactory {
public:
    virtual ~IComponentPoolFactory() = default;
    virtual engine::Transform* Content() const = 0;
    virtual int CountInstances() const = 0;
    virtual void ReleaseAllInstances() = 0;
    virtual void Dispose() = 0;
};

// Copies of one template, made ahead and reused: things that appear in numbers (guests, cash
// notes, flying sprites) are parked here instead of being created and destroyed.
//
// An instance is either live (handed out, active, under _content) or parked (queued first in,
// first out, inactive, under _poolStorage when there is one).
class ComponentPoolFactory : public core::BehaviourComponent, public IComponentPoolFactory {
public:
    // Copies made ahead at most: a pool holds what one hotel shows at once, and a count in the
    // millions would only stall the start.
    static constexpr int kMostMadeAhead = 1000;

    std::string _template;                      // resource path of the template copied
    int _count = 0;                             // instances made ahead when the pool is created
    engine::Transform* _content = nullptr;      // live instances are placed under it
    engine::Transform* _poolStorage = nullptr;  // parked instances are moved under it; may be absent

    engine::Transform* Content() const override { return _content; }
    int CountInstances() const override { return static_cast<int>(_instances.size()); }

    // The component T of a live instance placed last among the live ones, or nullptr when the
    // template cannot be copied or has no T. T may also be engine::Transform or engine::GameObject.
    template <class T>
    T* Get() {
        return Get<T>(CountInstances());
    }
    template <class T>
    T* Get(int sublingIndex) {
        bool created = false;
        engine::GameObject* object = TakeQueued(created);
        if (object == nullptr) return nullptr;
        T* component = ComponentOf<T>(*object);
        if (component == nullptr) {
            ReportMissingComponent(*object, core::TypeName<T>());
            return nullptr;
        }
        MakeLive(*object, created, sublingIndex);
        return component;
    }

    // Parks the instance the component belongs to; one this pool did not hand out is ignored.
    template <class T>
    void Release(T* component) {
        if (component != nullptr) ReleaseObject(ObjectOf(*component));
    }
    void ReleaseObject(engine::GameObject& object);

    void ReleaseAllInstances() override;
    // Counts every live instance as parked again, without deactivating or moving it.
    void PutInstancesToPool();
    void HideUnusedInstances();
    // Parks everything, then destroys the parked instances.
    void Dispose() override;

    int CountQueued() const { return static_cast<int>(_pool.size()); }

protected:
    void Awake() override;

private:
    template <class T>
    static T* ComponentOf(engine::GameObject& object) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return &object;
        } else if constexpr (std::is_same_v<T, engine::Transform>) {
            return &object.GetTransform();
        } else {
            return object.GetComponent<T>();
        }
    }
    static engine::GameObject& ObjectOf(engine::GameObject& object) { return object; }
    static engine::GameObject& ObjectOf(engine::Transform& transform) { return transform.GetGameObject(); }
    static engine::GameObject& ObjectOf(engine::Component& component) { return component.GetGameObject(); }

    // The first parked instance, a new copy of the template when none is parked (nullptr when
    // the copy fails). It leaves the queue.
    engine::GameObject* TakeQueued(bool& created);
    engine::GameObject* CreateInstance();
    void MakeLive(engine::GameObject& object, bool created, int sublingIndex);
    void Park(engine::GameObject& object);
    void ReportMissingComponent(const engine::GameObject& object, const std::string& typeName) const;

    std::vector<engine::GameObject*> _instances;  // live, in the order they were handed out
    std::deque<engine::GameObject*> _pool;        // parked, oldest first
};

}  // namespace ui
