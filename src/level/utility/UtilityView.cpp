/*
 * Shows and hides the parts of the utility room: the furnishing as one object, the closing walls
 * one by one. Awake must run before the wall methods can do anything, as it fills the list they
 * walk; without a holder the list stays empty and they do nothing.
 */
#include "level/utility/UtilityView.h"

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "level/entity/ConstructionItemView.h"

namespace level {

const config::UtilityConfig& UtilityView::Config() const {
    if (_config == nullptr)
        throw std::logic_error("utility room \"" + GetGameObject().Path() + "\" has no _config");
    return *_config;
}

void UtilityView::Awake() {
    _wallsHiddenState.clear();
    if (_wallsHiddenStateHolder != nullptr)
        _wallsHiddenState = _wallsHiddenStateHolder->GetComponentsInChildren<ConstructionItemView>();
}

void UtilityView::SetMeshesVisible(bool visible) {
    if (_meshesHolder != nullptr) _meshesHolder->SetActive(visible);
}

void UtilityView::HideWallsHiddenState() {
    for (ConstructionItemView* wall : _wallsHiddenState) wall->HideAllMeshes();
}

void UtilityView::UpdateWallsHiddenState(int lvl) {
    for (ConstructionItemView* wall : _wallsHiddenState) wall->MeshesVisibilityLvl(lvl);
}

}  // namespace level
