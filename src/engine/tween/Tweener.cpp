#include "engine/tween/Tweener.h"

namespace engine {

Tweener::Tweener(Engine& engine) : _engine(engine) {
    (void)_engine;
}
Tweener::~Tweener() = default;

}  // namespace engine
