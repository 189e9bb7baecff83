/*
 * Supplies do-nothing implementations of the wall clock, event yield, message box and shell host,
 * and withDefaults puts them, together with a steady monotonic clock, into any null member of a
 * Services value. The defaults are function-local statics, so every machine built through
 * withDefaults shares the same instances, and they live until the program exits.
 */
#include "emulator/machine/services.hpp"

#include <thread>

namespace emulator {

namespace {

// now() gives a default-constructed LocalTime, midnight on 1 January 2000, which matches the fixed
// texts of the two regional formatters.
class FixedClock final : public Clock {
public:
    LocalTime now() override { return {}; }
    std::string regionalTime(const LocalTime&) override { return "00:00:00"; }
    std::string regionalDate(const LocalTime&) override { return "01/01/2000"; }
};

// With no window there are no events to wait for: the wait sleeps.
class NoYield final : public common::EventYield {
public:
    void yieldOnce() override {}
    // Sleeps the whole remaining span in one call; a deadline already reached or passed, where
    // left is zero or negative, returns without sleeping.
    void waitForEventsUntil(common::MonotonicClock& clock, common::Duration deadline) override {
        const common::Duration left = deadline - clock.now();
        if (left > common::Duration::zero()) std::this_thread::sleep_for(left);
    }
};

class DroppedMessages final : public MessageSink {
public:
    void showMessage(const std::string&) override {}
};

class DetachedShell final : public ShellHost {
public:
    void setStatus(const std::string&) override {}
    void tileChildWindows() override {}
    std::string sourceDir() override { return {}; }
};

} // namespace

Services withDefaults(Services services) {
    static FixedClock clock;
    static common::SteadyClock monotonic;
    static NoYield events;
    static DroppedMessages messages;
    static DetachedShell shell;
    // Only null members are replaced; a pointer the caller already set, such as a test's fake, is
    // kept as it is.
    if (!services.clock) services.clock = &clock;
    if (!services.monotonic) services.monotonic = &monotonic;
    if (!services.events) services.events = &events;
    if (!services.messages) services.messages = &messages;
    if (!services.shell) services.shell = &shell;
    return services;
}

} // namespace emulator
