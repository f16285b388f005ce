/*
 * Turns millisecond clock samples into frame durations and running totals, and raises the tick
 * listeners. OnFrame updates its time fields before invoking them, so listeners read the current
 * frame's values.
 */
#include "core/Timer.h"

#include <algorithm>

#include "engine/Clock.h"

namespace core {

namespace {

int64_t WholeSeconds(int64_t milliseconds) {
    // -1 / 1000 truncates to 0, but the negative remainder makes the result -1.
    const int64_t seconds = milliseconds / 1000;
    return milliseconds % 1000 < 0 ? seconds - 1 : seconds;  // floor, also before zero
}

}  // namespace

Timer::Timer(const engine::Clock& clock) : _clock(clock), _lastTime(clock.Milliseconds()) {}

void Timer::OnFrame() {
    const int64_t now = _clock.Milliseconds();
    const int64_t previous = _lastTime;
    const float raw = static_cast<float>(static_cast<double>(now - previous) / 1000.0);
    _lastTime = now;
    _deltaTime = raw * _scaleTime;
    _time += _deltaTime;
    _unscaledTime += raw;

    _tickListener.Invoke();
    // A frame from 2900 to 5100 raises this once, not three times.
    if (WholeSeconds(now) > WholeSeconds(previous)) _oneSecondTickListener.Invoke();
}

void Timer::SetTimeScale(float scale) {
    // Argument order matters: comparing with NaN is false, so std::max returns its first argument,
    // 0.
    _scaleTime = std::max(0.0f, scale);
}

double Timer::GetTime() const {
    return static_cast<double>(_clock.Milliseconds()) / 1000.0;
}

}  // namespace core
