#pragma once

#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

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

// How the body stands, as the animator's layer 0 state names it.
enum class FigurePose { Idle, Walk, Sleep, Clean, Sit, Reception, Carry };

// "Walk" and "WalkFemale" walk, "Sleep" lies, "Toilet" and "Sit" sit, … Unknown names stand idle.
FigurePose PoseFromState(std::string_view state);

// The figure's shapes for a state at a time into it (seconds). carryWeight (layer 1's weight,
// 0…1) raises the arms in front to hold goods.
std::vector<FigurePart> PoseFigure(const engine::Figure& figure, std::string_view state, float time,
                                   float carryWeight);

}  // namespace render
