// Codes that have no emulation of their own but are written with operand
// bytes: the bytes are consumed so that they never run as instructions.
// EXIT REPEAT leaves its loop.
#include "compiler/bytecode.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

void adMaximumVoltage(Machine& machine) { machine.fetch(); }

// Continues right after the next 253, the end of the REPEAT block.
void exitRepeat(Machine& machine) {
    while (machine.cell(machine.pc) != mark_end_repeat) ++machine.pc;
}

const PlainRegistration kRegistrations[] = {
    {op_ad_max_voltage, &adMaximumVoltage},
    {op_exit_repeat, &exitRepeat},
};

} // namespace

} // namespace emulator
