/*
 * Skips a failed IF block by scanning forward to its end marker. When the condition holds, pc is
 * left alone and the block runs next.
 */
#include "emulator/machine/block_scan.hpp"

#include "compiler/bytecode.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

void Procura_Fim(Machine& machine, std::int32_t dado) {
    while (machine.cell(machine.pc) != dado) ++machine.pc;
    ++machine.pc;
    if (machine.cell(machine.pc) == bytecode::mark_end_if) ++machine.pc;
}

void runBlockIf(Machine& machine, bool conditionHolds) {
    if (!conditionHolds) Procura_Fim(machine, bytecode::mark_end_if);
}

} // namespace emulator
