#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Engine;
class RectTransform;
class Scene;

// A node of a scene: a name, an active flag, a transform, components and child objects.
// Scenes own their root objects, objects own their children and components. Components are held
// by shared pointer so a service registry may keep one beyond its object; once destroyed such a
// component only answers IsDestroyed().
class GameObject {
public:
    GameObject(Engine& engine, Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Slash-separated names from the scene root, e.g. "Reception/Desk0".
    std::string Path() const;

    bool ActiveSelf() const { return _activeSelf; }
    // Kept up to date by SetActive and SetParent, so asking costs no walk up the tree.
    bool ActiveInHierarchy() const { return _activeInHierarchy && !_destroyed; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }
    Engine& GetEngine() const { return *_engine; }
    bool IsDestroyed() const { return _destroyed; }
    bool IsDestroyPending() const { return _destroyPending; }

    GameObject* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    GameObject& Child(size_t index) const { return *_children.at(index); }
    GameObject& CreateChild(std::string name);
    // Moves this object under another parent (nullptr: to the root of its scene). With
    // worldPositionStays the world position and rotation are kept, else the local ones.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // A descendant by relative slash-separated path, or nullptr.
    GameObject* Find(std::string_view path) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& reference = *component;
        AttachComponent(std::move(component));
        return reference;
    }
    // Attaches a component made elsewhere (content loading makes components by type name).
    Component& AddComponent(std::shared_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed())
                return match;
        }
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetSharedComponent() const {
        for (const auto& component : _components) {
            if (auto match = std::dynamic_pointer_cast<T>(component); match && !component->IsDestroyed())
                return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) {
                found.push_back(match);
            }
        }
        return found;
    }
    // This object's and its descendants' components of type T, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }
    std::shared_ptr<Component> SharedComponent(const Component& component) const;
    // Whether GetComponent<Canvas>() would find one, without looking.
    bool HoldsCanvas() const { return _canvases > 0; }

    // Something a canvas's layout check reads changed on this object: its active flag, its
    // children or components, its Transform's local position or its rectangle. Stamps the object
    // and its ancestors with the engine's layout epoch, so a canvas whose stamp is no newer than
    // the epoch it read at its last check knows that nothing below it changed since.
    void MarkLayoutChanged();
    uint64_t LayoutStamp() const { return _layoutStamp; }

private:
    friend class Engine;
    friend class Scene;

    void AttachComponent(std::shared_ptr<Component> component);
    // The first rectangle not destroyed again, after `gone` was destroyed.
    void ForgetRectTransform(const Component& gone);
    // Recomputes the cached active-in-hierarchy flag of this object and its descendants.
    void RefreshActiveInHierarchy();
    std::unique_ptr<GameObject> DetachFromContainer();
    std::vector<std::unique_ptr<GameObject>>& Container();

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* match : GetComponents<T>()) found.push_back(match);
        for (const auto& child : _children) child->CollectInChildren<T>(found, includeInactive);
    }

    Engine* _engine;
    Scene* _scene;
    GameObject* _parent = nullptr;
    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // this and every ancestor active
    bool _destroyPending = false;
    bool _destroyed = false;
    // The layout epoch of the latest change on this object or below it. An object stamped with
    // the current epoch has every ancestor stamped with it too.
    uint64_t _layoutStamp = 0;
    int _canvases = 0;                        // attached canvas components not yet destroyed
    RectTransform* _rectTransform = nullptr;  // what GetComponent<RectTransform>() finds
    Transform _transform;
    std::vector<std::shared_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

// Kept by the object, as layout and drawing ask for it over and over.
template <>
inline RectTransform* GameObject::GetComponent<RectTransform>() const {
    return _rectTransform;
}

}  // namespace engine
