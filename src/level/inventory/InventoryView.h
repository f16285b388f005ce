#pragma once

#include <glm/vec3.hpp>

#include "core/BehaviourComponent.h"
#include "engine/scene/Transform.h"

namespace level {

// One good (a roll of paper, a can) as a pooled scene object; its controller moves it.
class InventoryView : public core::BehaviourComponent {
public:
    glm::vec3 Position() const { return GetTransform().Position(); }
    void SetPosition(const glm::vec3& position) { GetTransform().SetPosition(position); }
};

}  // namespace level
