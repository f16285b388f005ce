#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/driver/DriverHost.h"
#include "engine/Json.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace app {

// A game reduced to a frame counter: cash grows by 10 a frame and the first room is used from
// frame 80 on, so a test knows exactly when a condition starts to hold.
class FakeDriverHost : public DriverHost {
public:
    void StepFrame() override {
        if (failAtFrame && frame == *failAtFrame) throw std::runtime_error("boom");
        ++frame;
    }
    double FrameStep() const override { return frameStep; }
    engine::Json State() override {
        if (stateOverride) return stateOverride(frame);
        return {
            {"frame", frame},
            {"time", static_cast<double>(frame) * frameStep},
            {"hotel", 1},
            {"level", 2},
            {"cash", 10 * frame},
            {"player", {{"position", {0.0, 0.0, 1.5}}, {"state", "PlayerIdleState"}}},
            {"places", {{{"id", "Hotel1Room0"}, {"state", frame >= 80 ? "RoomUsedState" : "RoomFreeState"}}}},
            {"joystick", {{"enabled", true}, {"touched", false}}}};
    }
    engine::PrefsStore& Prefs() override { return prefs; }
    void Reload() override {
        if (failReload) throw std::runtime_error("cannot reload");
        ++reloads;
    }
    void SetCalendarNow(const std::string& localIso) override { calendarNow = localIso; }

    std::int64_t frame = 0;
    double frameStep = 1.0 / 60.0;
    std::optional<std::int64_t> failAtFrame;  // StepFrame throws when asked to run past this frame
    bool failReload = false;
    std::function<engine::Json(std::int64_t frame)> stateOverride;
    engine::MemoryPrefsStore prefs;
    int reloads = 0;
    std::string calendarNow;
};

}  // namespace app
