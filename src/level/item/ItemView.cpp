#include "level/item/ItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/entity/ConstructionItemView.h"
#include "ui/FillBarView.h"

namespace level {

glm::vec3 ItemView::Position() const {
    return GetTransform().Position();
}

void ItemFillBarView::OnModelChanged(ItemModel& model) {
    if (_fillBar == nullptr) return;
    const bool running = model.Duration > 0.0f;
    _fillBar->SetVisible(running);
    // A bar with nothing owed is hidden, so its fill only matters while it runs.
    if (running) _fillBar->SetFill(model.Duration / model.DurationNominal);
}

void ItemReusableView::SetVisual(bool isAvailable, int visualIndex) {
    ConstructionItemView* shown = isAvailable ? _available : _used;
    ConstructionItemView* hidden = isAvailable ? _used : _available;
    if (shown != nullptr) shown->MeshesVisibilityIndex(visualIndex);
    if (hidden != nullptr) hidden->HideAllMeshes();
}

glm::vec3 ItemAimView::AimPosition() const {
    return _aimTransform != nullptr ? _aimTransform->Position() : Position();
}

glm::vec3 ItemAimView::CustomerPosition() const {
    return _customerPosition != nullptr ? _customerPosition->Position() : Position();
}

glm::vec3 ItemUtilityView::AimPosition() const {
    return _aimTransform != nullptr ? _aimTransform->Position() : Position();
}

}  // namespace level
