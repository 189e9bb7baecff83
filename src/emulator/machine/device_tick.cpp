/*
 * Runs the emulator window's one-second device effects and the blocking second delays. deviceTick,
 * registered through kTick, acts only while a debug window exists: it feeds received text into the
 * display lines, counts the stopwatch and flips blinking outputs, in that order. func_delay_seg
 * waits on the monotonic clock by handing each turn to the event loop. cancelWait, called by
 * reset, reload or close during that wait, sets wait_cancelled, which the loop turns into
 * WaitCancelled after its current turn.
 */
#include "emulator/machine/device_tick.hpp"

#include <chrono>

#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

constexpr std::size_t kDisplayWidth = 16;

void receiveWindow(Machine& machine, DebugWindowModel& window) {
    // A count of 0 or less is a closed window.
    if (machine.cont_recepcao <= 0) return;
    --machine.cont_recepcao;
    const std::string received = window.txtRecepcao.text();
    if (received.empty()) return;
    if (window.txtDisplay1.size() != kDisplayWidth) window.txtDisplay1 += received;
    else window.txtDisplay2 += received;
    window.txtRecepcao.set("");
    if (window.txtDisplay2.size() == kDisplayWidth) {
        window.txtDisplay1.clear();
        window.txtDisplay2.clear();
    }
}

void stopwatch(Machine& machine) {
    if (machine.stopwatch_running == 0) return;
    // Carries like a clock: 0:59:59 becomes 1:0:0, and 23:59:59 wraps to 0:0:0.
    if (++machine.stopwatch_seconds < 60) return;
    machine.stopwatch_seconds = 0;
    if (++machine.stopwatch_minutes < 60) return;
    machine.stopwatch_minutes = 0;
    if (++machine.stopwatch_hours < 24) return;
    machine.stopwatch_hours = 0;
}

void blinking(Machine& machine, DebugWindowModel& window) {
    for (std::size_t k = 0; k < window.out.size(); ++k)
        if (machine.pisca_saida[k] != 0) window.out[k].visible = !window.out[k].visible;
}

const DeviceTickRegistration kTick{&deviceTick};

} // namespace

void deviceTick(Machine& machine) {
    // The tick is the emulator window's: without it nothing counts or blinks.
    DebugWindowModel* open = machine.debug_window.get();
    if (!open) return;
    DebugWindowModel& window = *open;
    receiveWindow(machine, window);
    stopwatch(machine);
    blinking(machine, window);
}

void func_delay_seg(Machine& machine, std::int16_t tempo) {
    if (tempo <= 0) return;
    common::MonotonicClock& clock = *machine.services().monotonic;
    const common::Duration end = clock.now() + std::chrono::seconds(tempo);
    machine.wait_in_progress = true;
    machine.wait_cancelled = false;
    while (clock.now() < end) {
        machine.services().events->waitForEventsUntil(clock, end);
        if (machine.wait_cancelled) {
            machine.wait_in_progress = false;
            machine.wait_cancelled = false;
            throw WaitCancelled{};
        }
    }
    machine.wait_in_progress = false;
}

void cancelWait(Machine& machine) {
    if (machine.wait_in_progress) machine.wait_cancelled = true;
}

} // namespace emulator
