#pragma once
// Lets the user interface handle its pending events during a long wait, so
// that the windows stay alive. The Qt layers implement it; tests count the
// rounds.
#include "common/monotonic_clock.hpp"

namespace common {

class EventYield {
public:
    virtual ~EventYield() = default;
    // Lets pending window events run once.
    virtual void yieldOnce() = 0;
    // Sleeps until a window event comes or the clock reaches the deadline,
    // whichever is first, and lets the events that came run. A wait of
    // seconds loops on it, so it takes no processor while nothing happens.
    // The default only yields once; the yields of owners that wait on a
    // deadline override it.
    virtual void waitForEventsUntil(MonotonicClock& clock, Duration deadline) {
        (void)clock;
        (void)deadline;
        yieldOnce();
    }
};

} // namespace common
