#pragma once
// Device readings as the display and the transmit box show them.
#include <string>

namespace emulator {

class Machine;

// h:m:s of the stopwatch, without leading zeros or blanks ("1:5:30").
std::string stopwatchText(Machine& machine);

// The A/D reading in volts: Str of (steps x 0.02) and " V" (" 2.56 V").
std::string adVoltsText(Machine& machine);

} // namespace emulator
