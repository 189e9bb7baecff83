/*
 * Handles the down-counter's count, the settings window's animation time and the stopwatch buttons
 * by editing window text or Machine fields that other code reads. The counter text is tested by
 * the counter instructions, run_interval_ms drives Timer1, and the stopwatch fields are counted by
 * the device tick.
 */
#include "emulator/machine/device_windows.hpp"

#include "common/conversions.hpp"
#include "common/register_text.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

void countDown(Machine& machine) {
    CounterWindowModel& counter = machine.frmDebugContador();
    try {
        // Example: "5" becomes "4" and "0" stays; a non-number throws from the parse and is caught
        // below.
        if (conv::lenientNumber(counter.txtContador) == 0) return;
        counter.txtContador = conv::numberText(conv::strictNumber(counter.txtContador) - 1);
    } catch (const conv::TypeMismatchError&) {
        // "5x": not a count; it stays for the user to correct.
    } catch (const conv::OverflowError&) {
        // "1e999": beyond any number; it stays as well.
    }
}

void updateAnimationTime(Machine& machine) {
    const std::string& text = machine.frmConfigDebug().txtAnimacao.text();
    double milliseconds = 0;
    try {
        milliseconds = conv::strictNumber(text);
    } catch (const conv::TypeMismatchError&) {
        milliseconds = 0;
    } catch (const conv::OverflowError&) {
        milliseconds = 0;  // "1e999": far out of range
    }
    // A text that fails to parse counts as 0, which is below the shortest 10 ms, so it gets the
    // same message.
    if (milliseconds < kShortestAnimationMs || milliseconds > kLongestAnimationMs) {
        machine.services().messages->showMessage(kAnimationTimeNotNumeric);
        return;
    }
    machine.run_interval_ms = conv::toInt32(milliseconds);
    // An open window's Timer1 takes the new interval at once; a window loaded later copies
    // run_interval_ms when it loads.
    if (DebugWindowModel* window = machine.debug_window.get()) window->timer1_interval = machine.run_interval_ms;
}

void startStopwatch(Machine& machine) { machine.stopwatch_running = 1; }

void stopStopwatch(Machine& machine) { machine.stopwatch_running = 0; }

void clearStopwatch(Machine& machine) {
    machine.stopwatch_hours = 0;
    machine.stopwatch_minutes = 0;
    machine.stopwatch_seconds = 0;
}

} // namespace emulator
