/*
 * Edits the tree of objects and keeps the values cached on its nodes in step with it. An object is
 * owned by one list, its parent's children or its scene's roots, so a move takes the owning
 * pointer out of one list and puts it into another. Layout changes are stamped upwards through the
 * ancestors, while the active flag is recomputed downwards through the descendants. The engine is
 * told of a change of active state only after those flags are up to date.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name)
    : _engine(&engine), _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

std::string GameObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, so the parent must be right first; hence the object before
    // its children.
    _activeInHierarchy = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    for (const auto& child : _children) child->RefreshActiveInHierarchy();
}

void GameObject::MarkLayoutChanged() {
    Engine& engine = *_engine;
    // The epoch moves on only if it was read since the last change. With epoch 5 read, the next
    // change stamps 6, and later changes share 6 until someone reads it, which lets their walks up
    // stop early.
    if (engine._layoutEpochRead) {
        ++engine._layoutEpoch;
        engine._layoutEpochRead = false;
    }
    const uint64_t epoch = engine._layoutEpoch;
    // This object always (it may have just moved under an unstamped parent), then up to the first
    // ancestor already stamped, whose own ancestors are.
    _layoutStamp = epoch;
    for (GameObject* object = _parent; object != nullptr && object->_layoutStamp != epoch;
         object = object->_parent)
        object->_layoutStamp = epoch;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    _activeSelf = active;
    MarkLayoutChanged();
    RefreshActiveInHierarchy();
    _engine->RefreshActive(*this);
}

GameObject& GameObject::CreateChild(std::string name) {
    ++_engine->_hierarchyVersion;
    _children.push_back(std::make_unique<GameObject>(*_engine, *_scene, std::move(name)));
    GameObject& child = *_children.back();
    child._parent = this;
    // A new child is active itself, so its cached flag is simply its parent's.
    child._activeInHierarchy = _activeInHierarchy;
    child.MarkLayoutChanged();
    return child;
}

// The answer follows _parent and _scene, so callers must use it before changing either to reach
// the old list, and after to reach the new one.
std::vector<std::unique_ptr<GameObject>>& GameObject::Container() {
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<GameObject> GameObject::DetachFromContainer() {
    auto& container = Container();
    // The object must be in its container, as the result of the search is used unchecked. The
    // caller then holds the only owning pointer and has to put it into a list again, or the object
    // dies with it.
    auto it = std::find_if(container.begin(), container.end(),
                           [this](const auto& item) { return item.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    container.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    ++_engine->_hierarchyVersion;
    // Walking up from the new parent meets this object if the parent is the object itself or lies
    // below it. This runs before anything is moved, so the tree is intact when it throws.
    for (GameObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor == this) throw std::logic_error("an object cannot become its own descendant");
    }
    // The world pose and active state are read while the old parent is still in place; afterwards
    // they would come from the new one.
    const glm::vec3 position = _transform.Position();
    const glm::quat rotation = _transform.Rotation();
    const bool wasActive = ActiveInHierarchy();

    if (_parent != nullptr) _parent->MarkLayoutChanged();  // it lost a child
    std::unique_ptr<GameObject> self = DetachFromContainer();
    _parent = parent;
    if (parent != nullptr) _scene = parent->_scene;
    Container().push_back(std::move(self));
    MarkLayoutChanged();
    RefreshActiveInHierarchy();
    _transform.Invalidate();

    // Only position and rotation are restored. The local scale stays, so the world scale may
    // change with the parent.
    if (worldPositionStays) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
    }
    if (wasActive != ActiveInHierarchy()) _engine->RefreshActive(*this);
}

int GameObject::SiblingIndex() const {
    const auto& container = const_cast<GameObject*>(this)->Container();
    for (size_t i = 0; i < container.size(); ++i) {
        if (container[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    ++_engine->_hierarchyVersion;  // the draw order and what a cached layout walked changed
    MarkLayoutChanged();
    auto& container = Container();
    std::unique_ptr<GameObject> self = DetachFromContainer();
    // The size is taken after detaching, so the index counts the other siblings only: in A, B, C,
    // moving A to 1 leaves B, C and gives B, A, C. A negative or too large index means last.
    const size_t position = index < 0 || static_cast<size_t>(index) > container.size()
                                ? container.size()
                                : static_cast<size_t>(index);
    container.insert(container.begin() + static_cast<std::ptrdiff_t>(position), std::move(self));
}

GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) return const_cast<GameObject*>(this);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : _children) {
        if (child->_destroyed || child->_name != first) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name, so when the rest of the path is not below this one the search
        // goes on with the next. A trailing slash leaves an empty rest, which finds the child
        // itself.
        if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component& GameObject::AddComponent(std::shared_ptr<Component> component) {
    if (!component) throw std::invalid_argument("AddComponent: no component");
    Component& reference = *component;
    AttachComponent(std::move(component));
    return reference;
}

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
    ++_engine->_hierarchyVersion;
    if (_destroyed) throw std::logic_error("a component was added to a destroyed object: " + Path());
    if (component->_gameObject != nullptr)
        throw std::logic_error("a component can belong to one object only");
    component->_gameObject = this;
    component->_transform = &_transform;
    component->_engine = _engine;
    if (component->_isCanvas) ++_canvases;
    // The first rectangle stays the cached one, matching the order in which GetComponent searches.
    if (component->_isRectTransform && _rectTransform == nullptr)
        _rectTransform = static_cast<RectTransform*>(component.get());
    Component& reference = *component;
    _components.push_back(std::move(component));
    MarkLayoutChanged();
    // The back pointers and the list entry are in place before the engine sees the component, as
    // its start-up code may use its object.
    _engine->Register(reference);
    if (!_engine->IsLifecycleSuspended() && ActiveInHierarchy()) _engine->AwakeAndEnable(reference);
}

// The destroyed flag of `gone` must be set before this call: it may still be in the list and would
// otherwise be picked again.
void GameObject::ForgetRectTransform(const Component& gone) {
    if (_rectTransform != &gone) return;
    _rectTransform = nullptr;
    for (const auto& held : _components) {
        if (held->_isRectTransform && !held->_destroyed) {
            _rectTransform = static_cast<RectTransform*>(held.get());
            return;
        }
    }
}

std::shared_ptr<Component> GameObject::SharedComponent(const Component& component) const {
    for (const auto& held : _components) {
        if (held.get() == &component) return held;
    }
    return nullptr;
}

}  // namespace engine
