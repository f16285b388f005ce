#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "core/BehaviourComponent.h"

namespace engine {
class Transform;
}

namespace level {

// A queue route: the places guests stand on, authored as the route object's children in order.
class RouteView : public core::BehaviourComponent {
public:
    // The children's transforms, first child first; the route object itself is not a place.
    const std::vector<engine::Transform*>& Points();

    float _sphereSize = 0.1f;                     // editor drawing only: a sphere per point
    glm::vec4 _rayColor{0.0f, 0.0f, 0.0f, 1.0f};  // editor drawing only: lines between points

protected:
    void Awake() override { CollectPoints(); }

private:
    void CollectPoints();

    std::vector<engine::Transform*> _points;
    bool _collected = false;
};

}  // namespace level
