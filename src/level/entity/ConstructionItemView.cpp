/*
 * Switches a list of alternative meshes so that at most one is active, skipping null entries.
 */
#include "level/entity/ConstructionItemView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace level {

void ConstructionItemView::HideAllMeshes() {
    for (engine::GameObject* mesh : _meshes) {
        if (mesh != nullptr) mesh->SetActive(false);
    }
}

void ConstructionItemView::MeshesVisibilityIndex(int visualIndex) {
    for (size_t i = 0; i < _meshes.size(); ++i) {
        if (_meshes[i] != nullptr) _meshes[i]->SetActive(static_cast<int>(i) == visualIndex);
    }
}

void ConstructionItemView::MeshesVisibilityLvl(int lvl) {
    // With 3 meshes, lvl 2 gives index 1 and lvl 5 gives 2; lvl 0 gives -1, which matches no mesh.
    const int shown = std::min(lvl, static_cast<int>(_meshes.size())) - 1;
    MeshesVisibilityIndex(shown);
}

}  // namespace level
