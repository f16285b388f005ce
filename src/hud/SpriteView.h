#pragma once

#include <glm/vec3.hpp>

#include "core/BehaviourComponent.h"
#include "engine/Event.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace ui {

// A sprite that flies across the screen in two legs: it swells while it drifts to an intro point,
// then shrinks back while it flies to its target, and says when it has landed.
class SpriteView : public core::BehaviourComponent {
public:
    static constexpr float _introDuration = 0.75f;     // seconds
    static constexpr float _moveDuration = 1.0f;       // seconds
    static constexpr float _scaleDurationKoef = 0.5f;  // of a leg's duration spent scaling
    static constexpr float _maxScale = 2.5f;

    engine::RectTransform* Transform() const { return _rectTransform; }

    // Drifts to endIntroPosition (world) and then flies to endPosition (world).
    void DoIntroAnimation(const glm::vec3& endIntroPosition, const glm::vec3& endPosition);
    void DoMoveAnimation();
    void OnMoveEnd();

    engine::Event<SpriteView&> ON_MOVE_COMPLETE;

    engine::RectTransform* _rectTransform = nullptr;  // set in the scene

private:
    // What the tweens move: the rectangle's object, or this object when the scene named none.
    engine::Transform& Moved() const;

    glm::vec3 _endPosition{0.0f};
};

}  // namespace ui
