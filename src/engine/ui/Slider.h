#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// A value between MinValue and MaxValue set by pressing or dragging along the slider's width, left
// to right. The fill rectangle stretches from the left edge to the value, the handle sits at it.
class Slider : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    bool Interactable = true;
    bool WholeNumbers = false;
    RectTransform* FillRect = nullptr;
    RectTransform* HandleRect = nullptr;
    Event<float> ON_VALUE_CHANGED;
    Event<> ON_RELEASED;  // the finger that moved it lifted

    float Value() const { return _value; }
    // Clamped (and rounded with WholeNumbers); raises ON_VALUE_CHANGED when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // Both limits at once (a maximum below the minimum is raised to it); the value is clamped
    // into them and reported when that changes it.
    void SetLimits(float minValue, float maxValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    bool UseDragThreshold() const override { return false; }

protected:
    void Start() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& event);
    void UpdateVisuals();

    float _value = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _pressed = false;
};

}  // namespace engine
