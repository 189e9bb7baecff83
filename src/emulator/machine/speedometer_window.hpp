#pragma once
// The speedometer window's own behaviour: the animation of its bar and the
// timed run the user makes with "Inicia a Medição" and "Finaliza a Medição".
// The run is measured on the monotonic clock between the two clicks; nothing
// waits in between, so the emulator goes on stepping during a run.

namespace emulator {

class Machine;

// Timer1: the bar climbs from 0 to 100 and starts again.
void animateSpeedometer(Machine& machine);

// "Inicia a Medição": notes the start and swaps the buttons.
void startTimedRun(Machine& machine);

// "Finaliza a Medição": the time in whole seconds (halves to even), and the
// speed, distance over time rounded down. A run that rounds to 0 seconds
// keeps the previous speed.
void finishTimedRun(Machine& machine);

} // namespace emulator
