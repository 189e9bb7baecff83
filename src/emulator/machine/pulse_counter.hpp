#pragma once
// The pulse counter's window command: "Contar" adds one pulse to the count.

namespace emulator {

class Machine;

// "Contar": the count as a number, plus one. A count that is no number stays
// as it is, as the down-counter's does.
void countPulse(Machine& machine);

} // namespace emulator
