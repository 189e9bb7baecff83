// Structured control flow: END IF and ELSE, WHILE ... LOOP, DO ... loop
// while, REPEAT ... end, GOTO, restart and RETURN. One loop start, one DO
// mark, one count and one return index serve every block.
#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/block_scan.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

int input(Machine& machine, int number) { return machine.frmDebug().entrada[static_cast<std::size_t>(number - 1)]; }

// 252 executed: an ELSE (252 255) skips the ELSE body and the END IF; the
// first 252 of an END IF does nothing more.
void endIf(Machine& machine) {
    ++machine.pc;
    if (machine.cell(machine.pc) == mark_else_skip) Procura_Fim(machine, mark_end_if);
}

// A WHILE head whose condition fails continues right after its 254, even
// when that byte is a 252 the scan stepped over.
void leaveWhile(Machine& machine) {
    Procura_Fim(machine, mark_end_while);
    --machine.pc;
    if (machine.cell(machine.pc) == mark_end_if) --machine.pc;
}

void whileHead(Machine& machine, bool conditionHolds) {
    if (conditionHolds) machine.inicio_loop = machine.pc;
    else leaveWhile(machine);
}

template <int Input>
void whileInput(Machine& machine) { whileHead(machine, input(machine, Input) != 0); }

template <int Input>
void whileNotInput(Machine& machine) { whileHead(machine, input(machine, Input) != 1); }

void loopEnd(Machine& machine) { machine.pc = machine.inicio_loop - 1; }

void doMark(Machine& machine) { machine.marca_espera = machine.pc; }

template <int Input>
void loopWhileInput(Machine& machine) {
    if (input(machine, Input) == 1) machine.pc = machine.marca_espera - 1;
}

template <int Input>
void loopWhileNotInput(Machine& machine) {
    if (input(machine, Input) == 0) machine.pc = machine.marca_espera - 1;
}

void repeatHead(Machine& machine) {
    const std::int32_t lo = machine.fetch();
    const std::int32_t hi = machine.fetch();
    machine.cont_repeat = conv::toInt16(static_cast<double>(wordOf(lo, hi)));
    machine.inicio_loop = machine.pc;
}

void repeatRegisterHead(Machine& machine) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return;
    machine.cont_repeat = conv::toInt16(conv::lenientNumber(machine.integerRegister(*index)));
    machine.inicio_loop = machine.pc;
}

void repeatEnd(Machine& machine) {
    if (machine.cont_repeat == 1) return;
    // The count is lowered first: when it cannot go lower the error leaves
    // pc on this 253.
    const std::int16_t lowered = conv::toInt16(static_cast<double>(machine.cont_repeat) - 1);
    machine.pc = machine.inicio_loop;
    machine.cont_repeat = lowered;
}

// A target beyond program memory is left to the next step to report.
void gotoAddress(Machine& machine) {
    const std::int32_t lo = machine.fetch();
    const std::int32_t hi = machine.fetch();
    machine.pc = conv::toInt32(static_cast<double>(wordOf(lo, hi)));
}

void restart(Machine& machine) { machine.pc = 0; }

void returnFromCall(Machine& machine) { machine.pc = machine.end_retorno; }

const PlainRegistration kRegistrations[] = {
    {mark_end_if, &endIf},
    {mark_end_while, &loopEnd},
    {mark_end_repeat, &repeatEnd},
    {op_while_input1, &whileInput<1>},
    {op_while_input2, &whileInput<2>},
    {op_while_input3, &whileInput<3>},
    {op_while_input4, &whileInput<4>},
    {op_while_input5, &whileInput<5>},
    {op_while_input6, &whileInput<6>},
    {op_while_not_input1, &whileNotInput<1>},
    {op_while_not_input2, &whileNotInput<2>},
    {op_while_not_input3, &whileNotInput<3>},
    {op_while_not_input4, &whileNotInput<4>},
    {op_while_not_input5, &whileNotInput<5>},
    {op_while_not_input6, &whileNotInput<6>},
    {op_do, &doMark},
    {op_loop_while_input1, &loopWhileInput<1>},
    {op_loop_while_input2, &loopWhileInput<2>},
    {op_loop_while_input3, &loopWhileInput<3>},
    {op_loop_while_input4, &loopWhileInput<4>},
    {op_loop_while_input5, &loopWhileInput<5>},
    {op_loop_while_input6, &loopWhileInput<6>},
    {op_loop_while_not_input1, &loopWhileNotInput<1>},
    {op_loop_while_not_input2, &loopWhileNotInput<2>},
    {op_loop_while_not_input3, &loopWhileNotInput<3>},
    {op_loop_while_not_input4, &loopWhileNotInput<4>},
    {op_loop_while_not_input5, &loopWhileNotInput<5>},
    {op_loop_while_not_input6, &loopWhileNotInput<6>},
    {op_repeat, &repeatHead},
    {op_goto, &gotoAddress},
    {op_restart, &restart},
    {op_return, &returnFromCall},
};

const ExtendedRegistration kRepeatRegister{ext_repeat_var, &repeatRegisterHead};

} // namespace

} // namespace emulator
