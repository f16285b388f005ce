#include "engine/nav/Navigation.h"

namespace engine {

Navigation::Navigation(Engine& engine) : _engine(engine) {
    (void)_engine;
}
Navigation::~Navigation() = default;

}  // namespace engine
