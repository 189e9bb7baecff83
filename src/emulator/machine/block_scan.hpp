#pragma once
// Structured blocks have no jump addresses: their ends are found by scanning
// program memory forward for the marker byte, without counting nesting.
#include <cstdint>

namespace emulator {

class Machine;

// From pc itself, moves pc to the first cell equal to dado, then one past
// it, and one more when that cell holds 252. A scan running past the last
// cell raises the subscript error.
void Procura_Fim(Machine& machine, std::int32_t dado);

// Every conditional instruction, once its operands are fetched: a condition
// that fails skips to the ELSE part or past the END IF.
void runBlockIf(Machine& machine, bool conditionHolds);

} // namespace emulator
