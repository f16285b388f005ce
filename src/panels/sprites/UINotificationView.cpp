/*
 * Runs one notice's life with two tweens on the same transform: a short growth and a longer rise.
 * The end of the rise alone finishes the notice and raises ON_REMOVE for its owner.
 */
#include "panels/sprites/UINotificationView.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ui {

engine::Transform& UINotificationView::Moved() const {
    return _rectTransform != nullptr ? _rectTransform->GetTransform() : GetTransform();
}

void UINotificationView::InitializeMessage(const glm::vec3& screenPosition, const std::string& message) {
    Initialize(screenPosition, message, 0);
    // Initialize has just written the placeholder level 0 here, so it is blanked afterwards.
    if (_lvlText != nullptr) _lvlText->SetText("");
}

void UINotificationView::Initialize(const glm::vec3& screenPosition, const std::string& message,
                                    int targetLvl) {
    _message = message;
    if (_text != nullptr) _text->SetText(message);
    if (_lvlText != nullptr) _lvlText->SetText(std::to_string(targetLvl));
    engine::Transform& moved = Moved();
    engine::Tweener& tweener = GetEngine().GetTweener();
    tweener.Kill(moved);  // a reused notice starts afresh
    moved.SetLocalScale(glm::vec3(_initialScale));
    moved.SetPosition(screenPosition);
    // A notice placed at y 500 ends somewhere between 600 and 650.
    const float rise = GetEngine().GetRandom().Range(kRiseMin, kRiseMax);
    _running = true;
    tweener.MoveY(moved, screenPosition.y + rise, _duartionMove)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([this] {
            // Cleared before the event, because a listener may release the notice to its pool and
            // should find it no longer running.
            _running = false;
            FireRemove();
        });
    tweener.Scale(moved, 1.0f, _duartionScale).SetEase(engine::Ease::OutQuad, _amplitudeScaleIn);
}

void UINotificationView::Stop() {
    _running = false;
    // Killing the tweens keeps a later completion from reaching a notice already taken away.
    GetEngine().GetTweener().Kill(Moved());
}

void UINotificationView::FireRemove() {
    ON_REMOVE.Raise(this);
}

}  // namespace ui
