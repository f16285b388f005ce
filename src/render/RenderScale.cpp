/*
 * Adjusts the world's drawing scale to how long frames take. FollowFrame passes in the current
 * limits, then one frame's time; Report counts slow or quick frames in a row and moves the scale a
 * step.
 */
#include "render/RenderScale.h"

#include <algorithm>

#include "engine/Engine.h"

namespace render {

void RenderScale::SetLimits(float lowest, float highest) {
    _highest = std::clamp(highest, 0.1f, 1.0f);
    // Clamped against the finished _highest, so the range stays valid: 0.9 and 0.5 give 0.5 for
    // both.
    _lowest = std::clamp(lowest, 0.1f, _highest);
    _scale = std::clamp(_scale, _lowest, _highest);
    _slow = _quick = 0;
}

void RenderScale::Follow(float lowest, float highest) {
    if (lowest == _followedLowest && highest == _followedHighest) return;
    _followedLowest = lowest;
    _followedHighest = highest;
    SetLimits(lowest, highest);
    _scale = _highest;
}

void RenderScale::Report(double frameMilliseconds, double budgetMilliseconds) {
    if (frameMilliseconds > budgetMilliseconds) {
        _quick = 0;
        if (++_slow < kSlowFramesToLower) return;
        _slow = 0;
        _scale = std::max(_lowest, _scale - kStep);
    } else if (frameMilliseconds < budgetMilliseconds * kRoom) {
        _slow = 0;
        if (++_quick < kQuickFramesToRaise) return;
        _quick = 0;
        _scale = std::min(_highest, _scale + kStep);
    } else {
        // Near the budget: where it is, it holds.
        _slow = _quick = 0;
    }
}

float FollowFrame(RenderScale& scale, const engine::Engine& engine, double workMilliseconds) {
    const engine::Screen& screen = engine.GetScreen();
    scale.Follow(screen.WorldScaleLeast, screen.WorldScaleMost);
    const int rate = engine.GetTime().TargetFrameRate();
    // A rate of zero or less counts as 60: a budget of 16.7 ms, with frames under 10 ms counting
    // as quick.
    scale.Report(workMilliseconds, 1000.0 / (rate > 0 ? rate : 60));
    return scale.Scale();
}

}  // namespace render
