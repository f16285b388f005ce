#pragma once

#include <cstdint>

namespace ui {

// The figure a cash counter shows: a gain counts up to the new amount (after a short wait, so the
// notes flying to the counter land first), anything else shows at once. Only the picture lags:
// the amount itself is always Target().
class CountingCash {
public:
    static constexpr float kDelay = 0.25f;     // seconds before a gain starts to count
    static constexpr float kDuration = 0.65f;  // seconds of counting

    // The first amount shows at once; a higher one counts up from what is shown now; a lower one
    // (a payment) shows at once.
    void SetTarget(int64_t amount);
    // Moves the count on by seconds of game time; true while the shown figure changed.
    bool Advance(float seconds);

    int64_t Shown() const { return _shown; }
    int64_t Target() const { return _target; }
    bool Counting() const { return _shown != _target; }

private:
    bool _started = false;
    int64_t _from = 0;
    int64_t _shown = 0;
    int64_t _target = 0;
    float _elapsed = 0.0f;  // seconds since the gain, its wait included
};

}  // namespace ui
