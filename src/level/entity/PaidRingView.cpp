/*
 * Shows how much of a place's price is paid as a ring of lit segments. LateUpdate reads the model
 * through the label each frame, but touches the scene objects only when the visibility or the lit
 * count changes.
 */
#include "level/entity/PaidRingView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/EntityModel.h"

namespace level {

float PaidRingView::PaidFraction(const EntityModel& model) {
    const int full = model.IsPurchased() ? model.PriceUpdateFull : model.PricePurchaseFull;
    const int owed = model.IsPurchased() ? model.PriceUpdate : model.PricePurchase;
    // An unknown full price counts as nothing paid, which also avoids dividing by zero.
    if (full <= 0) return 0.0f;
    // With 150 still owed of 200 the result is 0.25.
    return std::clamp(1.0f - static_cast<float>(owed) / static_cast<float>(full), 0.0f, 1.0f);
}

// With 8 segments, 0.01 lights 1, 0.25 lights 2 and 0.995 lights 7.
int PaidRingView::LitSegments(float fraction, int count) {
    if (fraction <= 0.0f) return 0;
    if (fraction >= 1.0f) return count;
    // Something paid lights at least one segment; the last one waits for the whole price.
    return std::clamp(static_cast<int>(std::floor(fraction * static_cast<float>(count))), 1, count - 1);
}

void PaidRingView::Awake() {
    for (engine::GameObject* segment : _segments) segment->SetActive(false);
    // Matches the segments just switched off, since LateUpdate compares against _lit to skip work.
    _lit = 0;
}

void PaidRingView::LateUpdate() {
    const EntityModel* model = _hud != nullptr ? _hud->Model().get() : nullptr;
    const bool shown = model != nullptr && _hud->GetGameObject().ActiveInHierarchy() && !model->IsLocked() &&
                       !(model->IsPurchased() && model->IsMaxed());
    if (shown != _shown) {
        _shown = shown;
        if (_zone != nullptr) _zone->SetActive(shown);
    }
    const int count = static_cast<int>(_segments.size());
    // A hidden ring counts as 0 lit, and the model, which may be null then, is not read.
    const int lit = shown ? LitSegments(PaidFraction(*model), count) : 0;
    if (lit == _lit) return;
    for (int k = 0; k < count; ++k) _segments[static_cast<size_t>(k)]->SetActive(k < lit);
    _lit = lit;
}

}  // namespace level
