#pragma once

namespace engine {

class Engine;

// The walkable surface of every loaded scene and the path queries on it.
class Navigation {
public:
    explicit Navigation(Engine& engine);
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

private:
    Engine& _engine;
};

}  // namespace engine
