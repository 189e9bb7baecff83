#pragma once
// What runs on the controller's own clock rather than on program steps: the
// one-second device tick of the emulator window, and the timed wait of the
// second delays.
#include <cstdint>

namespace emulator {

class Machine;

// Timer2 of the emulator window, once a second while the window is open:
// the display's receive window takes in the received character, the
// stopwatch counts, and blinking outputs change over.
void deviceTick(Machine& machine);

// Waits tempo seconds of the monotonic clock, letting the window handle its
// events meanwhile (ticks, buttons, the user's edits) and sleeping between
// them. A tempo of 0 or less returns at once. Throws WaitCancelled when
// cancelWait ended the wait.
void func_delay_seg(Machine& machine, std::int16_t tempo);

// Reset, reload and closing the emulator window: a wait in progress ends at
// its next turn without finishing its instruction.
void cancelWait(Machine& machine);

} // namespace emulator
