/*
 * Turns pointer presses into scale tweens on the object's rectangle, both directions passing
 * through CanAnimate and AnimateTo. Awake must have found the RectTransform first; without one
 * AnimateTo does nothing.
 */
#include "hud/ButtonAnimation.h"

#include "engine/Engine.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ui {

void ButtonAnimation::Awake() {
    _rectTransform = GetGameObject().GetComponent<engine::RectTransform>();
}

bool ButtonAnimation::CanAnimate() {
    // Looked up on first use and then kept; while the object has no button, each call searches
    // again.
    if (_buttonCached == nullptr) _buttonCached = GetGameObject().GetComponent<engine::Button>();
    if (_buttonCached == nullptr) return !_depensOnInteactability;
    return _buttonCached->Interactable;
}

void ButtonAnimation::OnPointerDown(const engine::PointerEventData&) {
    if (!CanAnimate()) return;
    AnimateTo(_toScaleIn, _animationDurationIn, false);
    GetEngine().GetSound().Play(kTapSound);
}

void ButtonAnimation::OnPointerUp(const engine::PointerEventData&) {
    if (CanAnimate()) AnimateTo(1.0f, _animationDurationOut, true);
}

void ButtonAnimation::AnimateTo(float scale, float duration, bool release) {
    if (_rectTransform == nullptr) return;
    engine::Tweener& tweener = GetEngine().GetTweener();
    engine::Transform& transform = _rectTransform->GetTransform();
    // Ends the tween still running on this transform, so a quick release does not leave press and
    // release both driving the scale.
    tweener.Kill(transform);
    engine::Tween& tween = tweener.Scale(transform, scale, duration);
    if (release) {
        // OutBack runs past its target before settling, which gives the spring on the way from 0.9
        // back to 1.
        tween.SetEase(engine::Ease::OutBack, _amplitude);
    } else {
        tween.SetEase(engine::Ease::InOutQuad);
    }
}

}  // namespace ui
