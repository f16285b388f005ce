#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// A monotonic millisecond counter. 64 bits, so it never wraps in the life of a device.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t Milliseconds() const = 0;
};

// Real time: the steady clock, counted from the construction of the clock.
class SteadyClock final : public Clock {
public:
    SteadyClock() : _start(std::chrono::steady_clock::now()) {}
    int64_t Milliseconds() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     _start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point _start;
};

// Game time for tests, the driver and tools: moves only when told to, so runs repeat exactly.
class VirtualClock final : public Clock {
public:
    int64_t Milliseconds() const override { return _microseconds / 1000; }
    void AdvanceSeconds(double seconds) { _microseconds += static_cast<int64_t>(seconds * 1e6 + 0.5); }
    void SetMilliseconds(int64_t milliseconds) { _microseconds = milliseconds * 1000; }

private:
    int64_t _microseconds = 0;
};

}  // namespace engine
