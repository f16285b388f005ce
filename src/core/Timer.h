#pragma once

#include <cstdint>

#include "core/OneListener.h"

namespace engine {
class Clock;
}

namespace core {

// The game clock. The start-up component forwards the engine's frame, after-frame and fixed-step
// callbacks to it; it raises TICK every frame, ONE_SECOND_TICK when the clock's whole second
// changes, POST_TICK after every frame and FIXED_TICK at every fixed step.
//
// Frame times come from the engine's 64-bit millisecond counter, differenced as integers, so a
// device that has been up for weeks still gets exact, positive frame times.
class Timer {
public:
    explicit Timer(const engine::Clock& clock);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    OneListenerEvent<> TICK() { return OneListenerEvent<>(_tickListener); }
    OneListenerEvent<> POST_TICK() { return OneListenerEvent<>(_postTickListener); }
    OneListenerEvent<> FIXED_TICK() { return OneListenerEvent<>(_fixedTickListener); }
    OneListenerEvent<> ONE_SECOND_TICK() { return OneListenerEvent<>(_oneSecondTickListener); }

    void OnFrame();
    void OnLateFrame() { _postTickListener.Invoke(); }
    void OnFixedStep() { _fixedTickListener.Invoke(); }

    double Time() const { return _time; }                   // seconds, sum of scaled frame times
    float DeltaTime() const { return _deltaTime; }          // seconds, scaled duration of the last frame
    double UnscaladeTime() const { return _unscaledTime; }  // seconds, sum of unscaled frame times
    float TimeScale() const { return _scaleTime; }
    void SetTimeScale(float scale);  // below 0 (or NaN) stores 0

    // A fresh sample of the clock, in seconds.
    double GetTime() const;

private:
    const engine::Clock& _clock;
    OneListener<> _tickListener;
    OneListener<> _postTickListener;
    OneListener<> _fixedTickListener;
    OneListener<> _oneSecondTickListener;
    int64_t _lastTime;  // milliseconds, the clock at the previous frame (or at construction)
    float _deltaTime = 0.0f;
    float _scaleTime = 1.0f;
    // Accumulators in double: in float they would lose whole frames after a few days of play.
    double _time = 0.0;
    double _unscaledTime = 0.0;
};

}  // namespace core
