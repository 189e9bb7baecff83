#pragma once
// Time for waits and time-outs: a clock that never jumps or wraps, unlike
// the wall clock. The libraries read it through this interface so that tests
// can move it by hand.
#include <chrono>

namespace common {

using Duration = std::chrono::microseconds;

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Time since an arbitrary start.
    virtual Duration now() = 0;
};

// The machine's steady clock.
Duration steadyNow();

class SteadyClock final : public MonotonicClock {
public:
    Duration now() override { return steadyNow(); }
};

} // namespace common
