#pragma once

#include <cstdint>

namespace engine {

// The engine's frame clock, as components read it.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  // seconds per fixed step

    float DeltaTime() const { return _deltaTime; }                  // scaled seconds of this frame
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }  // real seconds of this frame
    double TotalTime() const { return _time; }                      // sum of scaled frame times
    double UnscaledTime() const { return _unscaledTime; }
    uint64_t FrameCount() const { return _frameCount; }
    float FixedDeltaTime() const { return kFixedDeltaTime; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int VSyncCount() const { return _vSyncCount; }
    void SetVSyncCount(int count) { _vSyncCount = count; }
    bool RunInBackground() const { return _runInBackground; }
    void SetRunInBackground(bool run) { _runInBackground = run; }

private:
    friend class Engine;

    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    uint64_t _frameCount = 0;
    float _timeScale = 1.0f;
    int _targetFrameRate = -1;
    int _vSyncCount = 1;
    bool _runInBackground = false;
};

}  // namespace engine
