/*
 * Implements the speedometer window's bar animation and the timed run on its window model.
 * startTimedRun stores a monotonic timestamp and sets measuring. finishTimedRun acts only while
 * measuring, turns the elapsed time into whole seconds, and divides the distance label by them to
 * get a speed. The measuring flag makes a repeated start or finish a no-op, so the two calls take
 * effect only when they alternate.
 */
#include "emulator/machine/speedometer_window.hpp"

#include "common/register_text.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

void animateSpeedometer(Machine& machine) {
    SpeedometerWindowModel& window = machine.frmDebugVelocimetro();
    // Counts 0 through 100 inclusive, so one full cycle of the bar takes 101 ticks.
    window.pbVelocidade = window.pbVelocidade == 100 ? 0 : window.pbVelocidade + 1;
}

void startTimedRun(Machine& machine) {
    SpeedometerWindowModel& window = machine.frmDebugVelocimetro();
    if (window.measuring) return;
    window.btnInicio_enabled = false;
    window.btnFim_enabled = true;
    window.run_start_us = machine.services().monotonic->now().count();
    window.measuring = true;
}

void finishTimedRun(Machine& machine) {
    SpeedometerWindowModel& window = machine.frmDebugVelocimetro();
    if (!window.measuring) return;
    window.measuring = false;
    window.btnInicio_enabled = true;
    window.btnFim_enabled = false;
    // run_start_us and now().count() are taken as microseconds, hence the division by 1e6.
    // Example: 2.5 s rounds half to even to 2, and 3.5 s rounds to 4.
    const double seconds = static_cast<double>(machine.services().monotonic->now().count() - window.run_start_us) / 1e6;
    window.elapsed_seconds = conv::toInt32(conv::roundHalfEven(seconds));
    window.lbltempo = conv::str(window.elapsed_seconds) + " s";
    const double time = conv::lenientNumber(window.lbltempo);
    // Distance over no time has no speed: the last one stands.
    if (time == 0) return;
    const double distance = conv::lenientNumber(window.lblEspaco);
    // Example: a distance label of 100 m over 3 s gives intFloor(33.3) = 33, shown as "33 m/s".
    window.lblVelocidade = conv::str(conv::intFloor(distance / time)) + " m/s";
}

} // namespace emulator
