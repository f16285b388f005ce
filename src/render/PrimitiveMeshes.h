#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/MeshRenderer.h"

namespace render {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// A triangle list in unit size: every shape fits the box from -0.5 to 0.5 on each axis, so a
// MeshRenderer's Size is its scale. Quads lie in the XZ plane facing +Y.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

MeshData MakePrimitive(engine::MeshShape shape);

}  // namespace render
