/*
 * Holds a value between two limits and shows it through the anchors of the fill and handle
 * rectangles. Pointer positions become a share of the slider's screen width, then a value, and
 * pass through Set like values from code. Set constrains, stores, redraws and, if asked, notifies,
 * in that order, so listeners see the finished state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float value) const {
    // Clamping would let NaN through, and NaN never equals the stored value in Set.
    if (!std::isfinite(value)) value = _minValue;
    value = std::clamp(value, _minValue, _maxValue);
    return WholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    if (constrained == _value) return;
    _value = constrained;
    UpdateVisuals();
    if (notify) ON_VALUE_CHANGED.Raise(_value);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetLimits(float minValue, float maxValue) {
    _minValue = minValue;
    // std::clamp requires limits in order, so a maximum below the minimum is raised to it.
    _maxValue = std::max(minValue, maxValue);
    // Set returns early when the value is unchanged, yet its share may differ: 5 goes from 0.5 to
    // 0.25 as the maximum grows from 10 to 20.
    UpdateVisuals();
    Set(_value, true);
}

float Slider::NormalizedValue() const {
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(_minValue + std::clamp(normalized, 0.0f, 1.0f) * (_maxValue - _minValue));
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    if (FillRect != nullptr && !FillRect->IsDestroyed()) {
        FillRect->SetAnchorMin({0.0f, FillRect->AnchorMin().y});
        FillRect->SetAnchorMax({normalized, FillRect->AnchorMax().y});
    }
    if (HandleRect != nullptr && !HandleRect->IsDestroyed()) {
        // Both anchors share one x, so the handle moves without changing its width.
        HandleRect->SetAnchorMin({normalized, HandleRect->AnchorMin().y});
        HandleRect->SetAnchorMax({normalized, HandleRect->AnchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEventData& event) {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    const Rect area = rect->ScreenRect();
    // Guards the division below, including when ScreenRect is empty for lack of a camera.
    if (area.Size.x <= 0.0f) return;
    SetNormalizedValue((event.Position.x - area.Min.x) / area.Size.x);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    if (!Interactable) return;
    _pressed = true;
    SetFromPointer(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (!Interactable || !_pressed) return;
    SetFromPointer(event);
}

void Slider::OnPointerUp(const PointerEventData&) {
    // ON_RELEASED is raised only for a press this slider accepted.
    if (!_pressed) return;
    _pressed = false;
    ON_RELEASED.Raise();
}

}  // namespace engine
