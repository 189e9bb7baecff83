/*
 * Formats two device readings as text: the stopwatch's hours, minutes and seconds joined by
 * colons, and the A/D slider steps scaled by 0.02 volts.
 */
#include "emulator/machine/device_readings.hpp"

#include "common/conversions.hpp"
#include "common/register_text.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

std::string stopwatchText(Machine& machine) {
    return conv::trimmedStrForm(machine.stopwatch_hours) + ":" + conv::trimmedStrForm(machine.stopwatch_minutes) + ":" +
           conv::trimmedStrForm(machine.stopwatch_seconds);
}

std::string adVoltsText(Machine& machine) { return conv::str(machine.frmAD().slider_value * 0.02) + " V"; }

} // namespace emulator
