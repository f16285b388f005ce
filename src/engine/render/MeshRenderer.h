#pragma once

#include <array>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

enum class MeshShape { Box, Cylinder, Capsule, Sphere, Quad };
inline constexpr std::array kMeshShapeValues{MeshShape::Box, MeshShape::Cylinder, MeshShape::Capsule,
                                             MeshShape::Sphere, MeshShape::Quad};
inline std::string_view MeshShapeName(MeshShape value) {
    switch (value) {
        case MeshShape::Box:
            return "Box";
        case MeshShape::Cylinder:
            return "Cylinder";
        case MeshShape::Capsule:
            return "Capsule";
        case MeshShape::Sphere:
            return "Sphere";
        case MeshShape::Quad:
            return "Quad";
    }
    return "?";
}
inline EnumNameList<MeshShape> EnumNames(MeshShape) {
    return {"MeshShape", kMeshShapeValues, &MeshShapeName};
}

// A primitive shape drawn at its object's transform: the scenery, furniture and props of a level.
// Headless it only keeps its data; the renderer draws every active one.
class MeshRenderer : public Component {
public:
    MeshShape Shape = MeshShape::Box;
    glm::vec4 Color{1.0f};   // sRGB as seen in full light; alpha below 1 draws see-through
    glm::vec3 Size{1.0f};    // metres along local X, Y, Z before the object's scale (a Quad lies
                             // flat in X and Z, facing +Y)
    glm::vec3 Offset{0.0f};  // centre of the shape in local space
    // 0 to 31; a camera draws the shape only if its CullingMask has this bit (hints meant for the
    // game's own view stay out of the previews).
    int Layer = 0;
};

}  // namespace engine
