#pragma once

namespace render {

// Keeps a display's frames to a rate: asked at every vertical blank (the browser's animation
// frame), it says which of them to draw. A 60 Hz display draws every one; a 120 Hz display every
// other one; a 90 Hz one two of three, for 60 a second in all. A display slower than the rate, or
// a frame late, draws at once.
class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = 60.0) : _interval(1000.0 / framesPerSecond) {}

    // Another rate (a graphics setting): counted from the next frame drawn.
    void SetRate(double framesPerSecond) { _interval = 1000.0 / framesPerSecond; }

    // Whether to draw the frame offered at this time (milliseconds of a steady clock).
    bool Due(double nowMilliseconds) {
        // A quarter of a frame of leeway: the blanks of a display near the rate jitter about it,
        // and a 120 Hz display's in-between blank (half a frame early) still waits.
        if (_started && nowMilliseconds < _due - _interval / 4.0) return false;
        // Behind by more than a frame (a hidden tab, a long frame): start counting again from now.
        _due =
            !_started || nowMilliseconds > _due + _interval ? nowMilliseconds + _interval : _due + _interval;
        _started = true;
        return true;
    }

private:
    double _interval;  // milliseconds
    double _due = 0.0;
    bool _started = false;
};

}  // namespace render
