#pragma once

#include <glm/vec2.hpp>

#include "core/BehaviourComponent.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class GameObject;
}

namespace game {

// The on-screen stick: a finger dragged anywhere on the input area this component sits on becomes
// a direction of length at most 1. The ring's centre is where the finger touches down, so a
// finger that lands and slides at once steers from the first frame; the knob follows the finger,
// held within the ring, and steering starts once it leaves a small dead zone round the centre
// (a resting thumb must not walk the player). The arrow keys and WASD steer it too, for play at
// a keyboard.
class Joystick : public core::BehaviourComponent,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    static constexpr float _maxRadius = 60.0f;  // knob travel, in the ring's local units
    // Ring units round the centre in which a finger does not steer yet (and, once steering, holds
    // still).
    static constexpr float _deadZone = 6.0f;

    // Raised at every touch-down on the input area.
    engine::Event<> ON_FIRST_TOUCH;

    bool IsTouched() const { return _isTouched; }
    // The knob's offset over its travel; they keep their last values after a release, so look at
    // IsTouched first.
    float Horizontal() const { return _horizontal; }
    float Vertical() const { return _vertical; }

    // A disabled joystick takes no input; disabling it lets go of a running touch.
    void SetEnabled(bool value);
    // Whether ring and knob are drawn at all; takes effect at the next show or hide.
    void JoystickVisibility(bool value) { _joystickVisibility = value; }
    bool GetJoystickVisibility() const { return _joystickVisibility; }

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    bool UseDragThreshold() const override { return false; }
    void OnPointerUp(const engine::PointerEventData& event) override;

    // Set from content.
    engine::GameObject* _background = nullptr;  // the ring
    engine::GameObject* _handle = nullptr;      // the knob, under the ring

protected:
    void OnStart() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr int kFirstFinger = 0;

    void PlaceRing(const glm::vec2& screenPosition);
    void DragStep(const engine::PointerEventData& event);
    void MoveHandle();
    void Release();
    void SetShown(bool shown);
    // The direction the arrow keys and WASD hold, zero when none (or opposite ones) are down.
    glm::vec2 KeyDirection() const;

    bool _isDown = false;     // the first finger is on the input area
    bool _isTouched = false;  // ... and has left the dead zone since it came down
    bool _byKeys = false;     // the current steering comes from the keyboard, not a finger
    float _horizontal = 0.0f;
    float _vertical = 0.0f;
    glm::vec2 _touchPosition{0.0f};  // screen pixels, the first finger's last position
    glm::vec2 _centre{0.0f};         // screen pixels, where the first finger came down
    bool _joystickVisibility = false;
};

}  // namespace game
