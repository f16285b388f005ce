#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "core/BehaviourComponent.h"
#include "engine/Event.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace ui {

// A floating notice on the screen: it pops up to full size and drifts upwards, then asks to be
// taken away.
class UINotificationView : public core::BehaviourComponent {
public:
    static constexpr float _duartionMove = 2.5f;  // seconds of the upward drift; the notice's life
    static constexpr float _initialScale = 0.5f;
    static constexpr float _duartionScale = 0.25f;  // seconds to grow to full size
    static constexpr float _amplitudeScaleIn = 2.0f;
    static constexpr float kRiseMin = 100.0f;  // screen units of the drift, chosen at random
    static constexpr float kRiseMax = 150.0f;

    // The drift is over.
    engine::Event<UINotificationView*> ON_REMOVE;

    // Shows message and the level at screenPosition (pixels, origin bottom left) and starts the
    // drift.
    void Initialize(const glm::vec3& screenPosition, const std::string& message, int targetLvl);
    // The same drift for a message without a level.
    void InitializeMessage(const glm::vec3& screenPosition, const std::string& message);
    void FireRemove();
    // Ends the drift without a removal (the notice is taken away by other means).
    void Stop();

    // What the notice says, also without text labels.
    const std::string& Message() const { return _message; }
    bool IsRunning() const { return _running; }

    // Set from content.
    engine::Text* _text = nullptr;
    engine::Text* _lvlText = nullptr;
    engine::RectTransform* _rectTransform = nullptr;

private:
    // What the tweens move: the rectangle's object, or this object when the scene named none.
    engine::Transform& Moved() const;

    std::string _message;
    bool _running = false;
};

}  // namespace ui
