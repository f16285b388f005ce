/*
 * Turns each collected pointer event into the matching call on the event system, passing on its
 * pointer id and position. The vector's order is kept, so a press arrives before the moves and the
 * release collected after it.
 */
#include "app/PointerInput.h"

#include "engine/ui/EventSystem.h"

namespace app {

void ForwardPointerEvents(engine::EventSystem& events,
                          const std::vector<render::PointerEvent>& pointerEvents) {
    for (const render::PointerEvent& event : pointerEvents) {
        switch (event.kind) {
            case render::PointerEvent::Kind::Down:
                events.PointerDown(event.pointerId, event.position);
                break;
            case render::PointerEvent::Kind::Move:
                events.PointerMove(event.pointerId, event.position);
                break;
            case render::PointerEvent::Kind::Up:
                events.PointerUp(event.pointerId, event.position);
                break;
        }
    }
}

}  // namespace app
