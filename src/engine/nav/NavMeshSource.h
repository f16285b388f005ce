#pragma once

#include <array>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

enum class NavMeshSourceKind { Walkable, Obstacle };
inline constexpr std::array kNavMeshSourceKinds{NavMeshSourceKind::Walkable, NavMeshSourceKind::Obstacle};
std::string_view NavMeshSourceKindName(NavMeshSourceKind kind);
inline EnumNameList<NavMeshSourceKind> EnumNames(NavMeshSourceKind) {
    return {"NavMeshSourceKind", kNavMeshSourceKinds, &NavMeshSourceKindName};
}

// Marks a box of its object as geometry of the navigation mesh: the top face of a walkable box is
// floor, an obstacle box blocks the whole volume it fills. Only an active and enabled source
// counts, so hiding a floor (an area not yet bought) takes it off the mesh at the next frame.
// Changing a field or moving the object also rebuilds the mesh at the next frame.
class NavMeshSource : public Component {
public:
    static constexpr int kMaxArea = 62;  // polygon tags have six bits and 0 means "not walkable"

    NavMeshSourceKind Kind = NavMeshSourceKind::Walkable;
    int Area = 0;            // hotel area number of the floor, 0..kMaxArea; tags its polygons
    glm::vec3 Size{1.0f};    // box dimensions in metres along local X, Y, Z before the object's scale
    glm::vec3 Offset{0.0f};  // centre of the box in local space

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
