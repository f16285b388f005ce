#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/Pose.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Figure;
}

namespace render {

// One shape of a posed figure, in the figure object's local space (feet at the origin, facing +Z).
struct FigurePart {
    engine::MeshShape shape;
    glm::mat4 matrix;  // unit primitive to figure space
    glm::vec4 color;
};

// The figure's shapes in a pose at a time into it (seconds). carryWeight (layer 1's weight, 0…1)
// raises the arms in front to hold goods.
std::vector<FigurePart> PoseFigure(const engine::Figure& figure, engine::Pose pose, float time,
                                   float carryWeight);

}  // namespace render
