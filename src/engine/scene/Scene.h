#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// A loaded scene: its root objects. Scenes from the build list carry their build index;
// scenes made in code have index -1.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    Engine& GetEngine() const { return *_engine; }

    GameObject& CreateObject(std::string name);
    std::vector<GameObject*> RootObjects() const;
    // A root object by name, or an object by path from the roots ("Reception/Desk0").
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Engine;

    Engine* _engine;
    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
