#pragma once

#include <cstdint>
#include <string>

#include "engine/Json.h"

namespace engine {
class PrefsStore;
}

namespace app {

// What the driver needs from a running game. The game's headless runner implements it;
// tests implement it with a fake.
class DriverHost {
public:
    virtual ~DriverHost() = default;

    // Runs one frame of the game.
    virtual void StepFrame() = 0;
    // The virtual frame step in seconds.
    virtual double FrameStep() const = 0;
    // The snapshot the `state` command prints (without "ok"): hotel, level, progress,
    // maxProgress, cash, frame, time and whatever the game adds.
    virtual engine::Json State() = 0;
    virtual engine::PrefsStore& Prefs() = 0;
    // The boot component's reload: restarts the game from start-up.
    virtual void Reload() = 0;
    // Sets the calendar clock. The driver has checked the text: a real local date-time in the form
    // 2026-03-01T08:00:00.
    virtual void SetCalendarNow(const std::string& localIso) = 0;
};

}  // namespace app
