/*
 * Forwards the driver's calls to a GameRuntime held by reference, which must outlive the host.
 * Prefs hands out the store beneath the frame store, so the driver's changes do not wait for a
 * frame's commit.
 */
#pragma once

#include "app/GameRuntime.h"
#include "app/driver/DriverHost.h"

namespace app {

// The driver's view of a running game.
class HeadlessHost final : public DriverHost {
public:
    explicit HeadlessHost(GameRuntime& runtime) : _runtime(runtime) {}

    void StepFrame() override { _runtime.Frame(); }
    double FrameStep() const override { return _runtime.Options().frameStep; }
    engine::Json State() override { return _runtime.State(); }
    engine::PrefsStore& Prefs() override { return _runtime.Prefs(); }
    void Reload() override { _runtime.Reload(); }
    void SetCalendarNow(const std::string& localIso) override;

private:
    GameRuntime& _runtime;
};

}  // namespace app
