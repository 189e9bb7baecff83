#pragma once
// The pulse counter's window command: "Contar" adds one pulse to the count.

namespace emulator {

class Machine;

inline constexpr const char* kCountNotNumeric = "Contagem deve ser um valor numérico!";

// "Contar": the count as a number, plus one. A count that is no number stays
// as it is, with a message.
void countPulse(Machine& machine);

} // namespace emulator
