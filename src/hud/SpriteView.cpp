/*
 * Flies a sprite in two chained legs, each a move tween with a scale tween beside it. The end of
 * the first move starts DoMoveAnimation and the end of the second raises ON_MOVE_COMPLETE; the
 * scale tweens trigger nothing.
 */
#include "hud/SpriteView.h"

#include "engine/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"

namespace ui {

engine::Transform& SpriteView::Moved() const {
    return _rectTransform != nullptr ? _rectTransform->GetTransform() : GetTransform();
}

void SpriteView::DoIntroAnimation(const glm::vec3& endIntroPosition, const glm::vec3& endPosition) {
    // Kept in a member because the second leg reads it only after the first has finished.
    _endPosition = endPosition;
    engine::Tweener& tweener = GetEngine().GetTweener();
    tweener.Move(Moved(), endIntroPosition, _introDuration).SetEase(engine::Ease::OutSine).OnComplete([this] {
        DoMoveAnimation();
    });
    // Scaling takes half the leg, 0.75 × 0.5 = 0.375 s, so the swelling ends well before the move
    // does.
    tweener.Scale(Moved(), _maxScale, _introDuration * _scaleDurationKoef).SetEase(engine::Ease::OutBack);
}

void SpriteView::DoMoveAnimation() {
    engine::Tweener& tweener = GetEngine().GetTweener();
    tweener.Move(Moved(), _endPosition, _moveDuration).SetEase(engine::Ease::OutCubic).OnComplete([this] {
        OnMoveEnd();
    });
    tweener.Scale(Moved(), 1.0f, _moveDuration * _scaleDurationKoef).SetEase(engine::Ease::OutCirc);
}

void SpriteView::OnMoveEnd() {
    ON_MOVE_COMPLETE.Raise(*this);
}

}  // namespace ui
