#pragma once

namespace engine {

class Engine;

// Pointer and key input: queued by the window or the driver, dispatched in the input phase to
// the top-most raycast target under the pointer.
class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

private:
    Engine& _engine;
};

}  // namespace engine
