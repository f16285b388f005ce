#include "engine/ui/EventSystem.h"

namespace engine {

EventSystem::EventSystem(Engine& engine) : _engine(engine) {
    (void)_engine;
}
EventSystem::~EventSystem() = default;

}  // namespace engine
