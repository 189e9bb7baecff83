#pragma once
// The delay instructions' wait of whole seconds: the step waits on the
// monotonic clock (so midnight and clock changes do not matter) while the
// user interface goes on handling its events.
#include <cstdint>

namespace emulator {

class Machine;

// Returns once tempo seconds have passed; tempo of 0 or less returns at once.
void func_delay_seg(Machine& machine, std::int16_t tempo);

} // namespace emulator
