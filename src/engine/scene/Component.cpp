/*
 * Switches a component on and off, calling the engine only when its object is active in the
 * hierarchy.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Component::Detached() {
    throw std::logic_error("a destroyed or detached component was used");
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    // Stored before the engine is called, so callbacks already see the new state; on an inactive
    // object this flag is all that changes.
    _enabled = enabled;
    if (_gameObject == nullptr || !_gameObject->ActiveInHierarchy()) return;
    Engine& engine = _gameObject->GetEngine();
    if (enabled) {
        // While the lifecycle is suspended only the flag is set, and no callback runs from here.
        if (!engine.IsLifecycleSuspended()) engine.AwakeAndEnable(*this);
    } else {
        engine.Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject != nullptr && _gameObject->ActiveInHierarchy();
}

}  // namespace engine
