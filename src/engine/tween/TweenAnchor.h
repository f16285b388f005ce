#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

// Added by the tweener to an object it animates or that owns a delayed call: its destruction
// tells the tweener to drop that object's tweens without calling back, and each time the object is
// deactivated its delayed calls are dropped.
class TweenAnchor : public Component {
public:
    uint64_t Deactivations() const { return _deactivations; }

protected:
    void OnDisable() override { ++_deactivations; }

private:
    uint64_t _deactivations = 0;
};

}  // namespace engine
