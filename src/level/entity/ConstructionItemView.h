#pragma once

#include <string>
#include <vector>

#include "core/BehaviourComponent.h"

namespace engine {
class GameObject;
}

namespace level {

// One piece of scenery with alternative looks (a wall in successive stages, the variants of a
// bed): at most one of its meshes is shown at a time.
class ConstructionItemView : public core::BehaviourComponent {
public:
    void HideAllMeshes();
    // Shows mesh visualIndex (0-based) alone; an index outside the list hides all.
    void MeshesVisibilityIndex(int visualIndex);
    // Shows mesh min(lvl, count) - 1 alone: level 0 or less hides all, a level past the last
    // mesh keeps showing the last one.
    void MeshesVisibilityLvl(int lvl);

    const std::vector<engine::GameObject*>& Meshes() const { return _meshes; }

    std::vector<engine::GameObject*> _meshes;
};

// The inside of a room: one mesh and one icon (a sprite name) per interior variant, offered as
// choices after an upgrade.
class ConstructionInsideView : public ConstructionItemView {
public:
    const std::vector<std::string>& Icons() const { return _icons; }

    std::vector<std::string> _icons;
};

// A wall between an area and a neighbour: it goes once both are bought.
class HotelWallView : public core::BehaviourComponent {
public:
    int HideOnArea() const { return _hideOnArea; }
    ConstructionItemView* Walls() const { return _walls; }

    int _hideOnArea = 0;  // number of the neighbouring area whose purchase removes the wall
    ConstructionItemView* _walls = nullptr;
};

}  // namespace level
