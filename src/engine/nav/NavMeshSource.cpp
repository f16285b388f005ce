/*
 * Enabled sources register with the engine's navigation and disabled ones leave it, so the mesh is
 * built from the registered ones alone.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/Engine.h"
#include "engine/nav/Navigation.h"

namespace engine {

std::string_view NavMeshSourceKindName(NavMeshSourceKind kind) {
    switch (kind) {
        case NavMeshSourceKind::Walkable:
            return "Walkable";
        case NavMeshSourceKind::Obstacle:
            return "Obstacle";
    }
    // Reached only by a value outside the enum.
    return "?";
}

void NavMeshSource::OnEnable() {
    GetEngine().GetNavigation().Register(*this);
}

void NavMeshSource::OnDisable() {
    GetEngine().GetNavigation().Unregister(*this);
}

}  // namespace engine
