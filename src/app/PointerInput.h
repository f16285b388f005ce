#pragma once

#include <vector>

#include "render/Window.h"

namespace engine {
class EventSystem;
}

namespace app {

// Hands the pointer events a window or a page canvas collected to the game's event system, in order.
void ForwardPointerEvents(engine::EventSystem& events,
                          const std::vector<render::PointerEvent>& pointerEvents);

}  // namespace app
