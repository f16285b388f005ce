#pragma once

#include "core/BehaviourComponent.h"
#include "engine/audio/SoundCue.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace ui {

// Squeezes a button while a finger holds it (with a tap's click) and lets it spring back when the
// finger lifts.
class ButtonAnimation : public core::BehaviourComponent,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    static constexpr engine::SoundCue kTapSound = engine::SoundCue::Tap;

    // Whether to animate: a button animates only while it is interactable; an object without a
    // button animates only when it does not depend on interactability.
    bool CanAnimate();

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

    // Set in the scene.
    bool _depensOnInteactability = true;  // only used when the object has no button
    float _animationDurationIn = 0.05f;   // seconds
    float _animationDurationOut = 0.15f;  // seconds
    float _toScaleIn = 0.9f;
    float _amplitude = 1.0f;  // overshoot of the release

protected:
    void Awake() override;

private:
    void AnimateTo(float scale, float duration, bool release);

    engine::Button* _buttonCached = nullptr;
    engine::RectTransform* _rectTransform = nullptr;
};

}  // namespace ui
