#pragma once
// What the link needs of the world around it: time, event yielding and the
// window (status panel 1, message boxes, the Comunicação menu). The Qt layer
// implements these; tests fake them so that no real time passes.
#include <string>

#include "common/event_yield.hpp"
#include "common/monotonic_clock.hpp"

namespace devlink {

struct CommMenuState;

using common::Duration;

// The monotonic clock, and short waits on it.
class Clock : public common::MonotonicClock {
public:
    // Blocks for the given time without processing window events.
    virtual void sleepFor(Duration duration) = 0;
};

class LinkHost {
public:
    virtual ~LinkHost() = default;
    // Status bar panel 1 (UTF-8).
    virtual void setStatus(const std::string& text) = 0;
    // A message box with the information icon (UTF-8).
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
    // The Comunicação menu must show this state now.
    virtual void menuChanged(const CommMenuState& state) = 0;
};

// The machine's own clock: steady time and a real sleep.
class SteadyClock : public Clock {
public:
    Duration now() override;
    void sleepFor(Duration duration) override;
};

} // namespace devlink
