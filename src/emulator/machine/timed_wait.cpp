/*
 * Waits a whole number of seconds on the machine's monotonic clock. It calls yieldOnce on every
 * pass of the loop, so the interface keeps handling events until the end time is reached.
 */
#include "emulator/machine/timed_wait.hpp"

#include <chrono>

#include "emulator/machine/machine.hpp"

namespace emulator {

void func_delay_seg(Machine& machine, std::int16_t tempo) {
    if (tempo <= 0) return;
    common::MonotonicClock& clock = *machine.services().monotonic;
    // The end is fixed once before the loop, so time spent inside yieldOnce counts toward the
    // wait.
    const common::Duration end = clock.now() + std::chrono::seconds(tempo);
    while (clock.now() < end) machine.services().events->yieldOnce();
}

} // namespace emulator
