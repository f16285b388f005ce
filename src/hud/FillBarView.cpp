/*
 * Drives a progress bar through three optional parts, skipping each one that is not set.
 */
#include "hud/FillBarView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace ui {

void FillBarView::SetVisible(bool visible) {
    if (Holder != nullptr) Holder->SetActive(visible);
    if (Marker != nullptr) Marker->SetActive(visible);
}

bool FillBarView::Shown() const {
    return Holder != nullptr ? Holder->ActiveInHierarchy() : GetGameObject().ActiveInHierarchy();
}

void FillBarView::SetFill(float amount) {
    if (FillImage == nullptr) return;
    // NaN is tested separately because its comparisons are all false, so the clamp would let it
    // through.
    FillImage->FillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace ui
