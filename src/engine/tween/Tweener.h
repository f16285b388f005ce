#pragma once

namespace engine {

class Engine;

// Tweens and delayed calls, advanced on scaled game time after the update pass.
class Tweener {
public:
    explicit Tweener(Engine& engine);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

private:
    Engine& _engine;
};

}  // namespace engine
