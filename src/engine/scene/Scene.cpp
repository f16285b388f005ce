/*
 * Owns the root objects of a scene and looks objects up from them. Destroyed roots can still be in
 * the list, so both lookups skip them.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : _engine(&engine), _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
    _roots.push_back(std::make_unique<GameObject>(*_engine, *this, std::move(name)));
    return *_roots.back();
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        if (!root->IsDestroyed()) roots.push_back(root.get());
    }
    return roots;
}

// The first name picks a root and GameObject::Find resolves the rest below it. If that fails, the
// next root of the same name is tried. Unlike there, an empty path matches only a root with an
// empty name.
GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->IsDestroyed() || root->Name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
