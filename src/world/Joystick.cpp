/*
 * Turns pointer events and held keys into one steering direction, kept in _horizontal and
 * _vertical. A touch-down, or a drag that arrives without one, fixes the ring's centre; MoveHandle
 * then turns each finger position into a clamped knob offset and, past the dead zone, into a
 * direction. Update reads the keys while no finger steers. Both paths share _isTouched and
 * _byKeys, which say whether anything steers and which of the two does.
 */
#include "world/Joystick.h"

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"

namespace game {

void Joystick::SetEnabled(bool value) {
    // The qualified name is needed: a plain SetEnabled here would call itself without end.
    engine::Component::SetEnabled(value);
}

void Joystick::OnStart() {
    SetShown(false);
}

void Joystick::OnDisable() {
    // Without this, _isTouched could stay set and the last direction would still look live.
    Release();
}

void Joystick::OnPointerDown(const engine::PointerEventData& event) {
    if (!IsActiveAndEnabled()) return;
    // Raised before the finger check, so a second finger's touch-down counts too.
    ON_FIRST_TOUCH.Raise();
    if (event.PointerId != kFirstFinger) return;
    _isDown = true;
    _touchPosition = event.Position;
    PlaceRing(event.Position);
    MoveHandle();
}

void Joystick::PlaceRing(const glm::vec2& screenPosition) {
    // Stored even without a ring, because MoveHandle then measures from it in screen pixels.
    _centre = screenPosition;
    SetShown(true);
    if (_background == nullptr) return;
    engine::Transform& ring = _background->GetTransform();
    ring.SetPosition({screenPosition, ring.Position().z});
}

void Joystick::OnDrag(const engine::PointerEventData& event) {
    if (!IsActiveAndEnabled()) return;
    DragStep(event);
}

void Joystick::OnPointerUp(const engine::PointerEventData& event) {
    // A second finger lifted must not stop the first one's steering.
    if (event.PointerId != kFirstFinger) return;
    // The keys are steering, so only the finger is dropped; Release would clear _isTouched and
    // interrupt them until the next Update.
    if (_byKeys) {
        _isDown = false;
        SetShown(false);
        return;
    }
    Release();
}

void Joystick::DragStep(const engine::PointerEventData& event) {
    if (event.Delta == glm::vec2(0.0f) || event.PointerId != kFirstFinger) return;
    // A drag whose touch-down went elsewhere (pressed on another widget, then slid here) centres
    // the ring where it is first seen.
    if (!_isDown) {
        _isDown = true;
        PlaceRing(event.Position);
    }
    _touchPosition = event.Position;
    MoveHandle();
}

void Joystick::MoveHandle() {
    glm::vec2 offset = _touchPosition - _centre;
    if (_background != nullptr) {
        engine::Transform& ring = _background->GetTransform();
        const glm::vec3 local = ring.InverseTransformPoint({_touchPosition, ring.Position().z});
        offset = {local.x, local.y};
    }
    // Taken before the clamp, so the dead-zone test sees the finger's real distance. An offset of
    // (120, 0) is cut to (60, 0) and gives direction (1, 0); (30, 0) gives (0.5, 0).
    const float length = glm::length(offset);
    if (length > _maxRadius) offset *= _maxRadius / length;
    if (_background != nullptr && _handle != nullptr) {
        engine::Transform& knob = _handle->GetTransform();
        const float depth = _background->GetTransform().InverseTransformPoint(knob.Position()).z;
        knob.SetPosition(_background->GetTransform().TransformPoint({offset, depth}));
    }
    const bool outsideDeadZone = length > _deadZone;
    // A finger takes over from the keys only once it leaves the dead zone; one resting inside
    // leaves them in charge.
    if (outsideDeadZone && (!_isTouched || _byKeys)) {
        _isTouched = true;
        _byKeys = false;
    }
    if (!_isTouched || _byKeys) return;
    // Back inside the dead zone the direction is zero but _isTouched stays true. Just outside, it
    // starts at about 6 / 60 = 0.1.
    const glm::vec2 direction = outsideDeadZone ? offset / _maxRadius : glm::vec2(0.0f);
    _horizontal = direction.x;
    _vertical = direction.y;
}

void Joystick::Release() {
    _isDown = false;
    _isTouched = false;
    _byKeys = false;
    SetShown(false);
}

void Joystick::SetShown(bool shown) {
    // Only the drawing depends on the visibility flag; a hidden stick still steers.
    const bool active = shown && _joystickVisibility;
    if (_background != nullptr) _background->SetActive(active);
    if (_handle != nullptr) _handle->SetActive(active);
}

glm::vec2 Joystick::KeyDirection() const {
    const engine::EventSystem& input = GetEngine().GetEventSystem();
    const auto down = [&input](engine::Key a, engine::Key b) {
        return input.IsKeyDown(a) || input.IsKeyDown(b);
    };
    glm::vec2 direction(0.0f);
    if (down(engine::Key::Right, engine::Key::D)) direction.x += 1.0f;
    if (down(engine::Key::Left, engine::Key::A)) direction.x -= 1.0f;
    if (down(engine::Key::Up, engine::Key::W)) direction.y += 1.0f;
    if (down(engine::Key::Down, engine::Key::S)) direction.y -= 1.0f;
    const float length = glm::length(direction);
    // Right and up give (1, 1), scaled to about (0.71, 0.71) so diagonals are no faster; zero is
    // returned as it is to avoid dividing by zero.
    return length > 0.0f ? direction / length : direction;
}

void Joystick::Update() {
    // A finger on the stick wins over the keys.
    if (_isTouched && !_byKeys) return;
    const glm::vec2 direction = KeyDirection();
    if (direction != glm::vec2(0.0f)) {
        _isTouched = true;
        _byKeys = true;
        _horizontal = direction.x;
        _vertical = direction.y;
    } else if (_byKeys) {
        _isTouched = false;
        _byKeys = false;
        // A finger resting on the stick keeps its ring.
        if (!_isDown) SetShown(false);
    }
}

}  // namespace game
