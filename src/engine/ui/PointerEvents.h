#pragma once

#include <array>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/content/EnumNames.h"

namespace engine {

class GameObject;

// The keys the window reports for walking without a finger.
enum class Key { Up, Down, Left, Right, W, A, S, D };
inline constexpr std::array kKeyValues{Key::Up, Key::Down, Key::Left, Key::Right,
                                       Key::W,  Key::A,    Key::S,    Key::D};
inline std::string_view KeyName(Key value) {
    switch (value) {
        case Key::Up:
            return "Up";
        case Key::Down:
            return "Down";
        case Key::Left:
            return "Left";
        case Key::Right:
            return "Right";
        case Key::W:
            return "W";
        case Key::A:
            return "A";
        case Key::S:
            return "S";
        case Key::D:
            return "D";
    }
    return "?";
}
inline EnumNameList<Key> EnumNames(Key) {
    return {"Key", kKeyValues, &KeyName};
}

// One pointer event as the handlers get it. Positions are screen pixels, origin bottom left.
struct PointerEventData {
    int PointerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 Delta{0.0f};  // movement since this pointer's previous event
    glm::vec2 PressPosition{0.0f};
    GameObject* Hit = nullptr;  // the top-most raycast target under the pointer, or nullptr
    bool Dragging = false;
};

// Components that want pointer events implement these; the event system finds them on the hit
// object or on its nearest ancestor that has one.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Sent to the object that took the pointer-down, wherever the pointer is lifted.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Sent when the pointer is lifted over the same object it went down on, unless a drag of
// another object took the pointer in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

// A drag starts once the pointer has moved the event system's DragThreshold from where it went
// down, or at its first movement when the handler does not use the threshold.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual bool UseDragThreshold() const { return true; }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
