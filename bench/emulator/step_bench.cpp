// Unthrottled steps (no run timer) over an endless loop of register
// arithmetic: A% + 1, A% - 1, B% + 300, then GOTO back to address 0.
#include <benchmark/benchmark.h>

#include <vector>

#include "compiler/bytecode.hpp"
#include "emulator/machine/emulator_window.hpp"
#include "emulator/machine/machine.hpp"

namespace {

using namespace bytecode;

const std::vector<int> kLoop = {
    op_ext_prefix, ext_var_add, 0, 1, 0,    // A% + 1
    op_ext_prefix, ext_var_sub, 0, 1, 0,    // A% - 1
    op_ext_prefix, ext_var_add, 1, 44, 1,   // B% + 300
    op_goto, 0, 0,                          // back to address 0
    mark_end_program,
};

void BM_UnthrottledSteps(benchmark::State& state) {
    emulator::Machine machine;
    machine.frmDebug();
    machine.programa[0] = mark_header;
    for (std::size_t k = 0; k < kLoop.size(); ++k) machine.programa[k + 1] = kLoop[k];
    machine.pc = 1;
    // One round first: the arithmetic must really run, not step its bytes
    // as codes without action.
    for (int k = 0; k < 4; ++k) emulator::Executar(machine);
    if (machine.integerRegister(1) != "300" || machine.pc != 1) {
        state.SkipWithError("the register arithmetic did not run");
        return;
    }
    // B% keeps growing; its box keeps five characters, so it stays a number.
    for (auto _ : state) emulator::Executar(machine);
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_UnthrottledSteps);

// A round of 13 steps over the register instructions: XOR, GENERAL load
// and add, a register on the display and on the serial line, a character
// register set and selected, a call whose subroutine takes a square root and
// a percentage, the return, the BREAK that leaves the SELECT, and GOTO 0.
const std::vector<int> kRegisterRound = {
    op_ext_prefix, ext_var_xor, 0, 0, 255,       // 0: A% XOR 255
    op_ext_prefix, ext_general_load, 0,          // 5: GENERAL = A%
    op_ext_prefix, ext_general_add, 1,           // 8: GENERAL + B%
    op_ext_prefix, ext_display_var_line1, 0,     // 11: A% on line 1
    op_ext_prefix, ext_transmit_var, 0,          // 14: transmit A%
    op_ext_prefix, ext_char_set, 8, 'A',         // 17: A$ = 'A'
    op_ext_prefix, ext_select_case, 8,           // 21: SELECT CASE A$
    mark_case, 'A',                              // 24: CASE 'A'
    op_ext_prefix, ext_call, 40, 0,              // 26: CALL 40
    mark_case_break, mark_case_break,            // 30: BREAK
    mark_case_else, mark_case_else,              // 32: ELSE SELECT
    mark_end_select, mark_end_select,            // 34: END SELECT
    op_goto, 0, 0,                               // 36: back to address 0
    mark_end_program,                            // 39
    op_ext_prefix, ext_var_sqrt, 2,              // 40: C% = its square root
    op_ext_prefix, ext_var_percent_down, 3, 10,  // 43: D% lowered by 10 %
    op_return,                                   // 47
};

void BM_RegisterInstructionSteps(benchmark::State& state) {
    emulator::Machine machine;
    machine.frmDebug();
    machine.programa[0] = mark_header;
    for (std::size_t k = 0; k < kRegisterRound.size(); ++k) machine.programa[k + 1] = kRegisterRound[k];
    machine.pc = 1;
    machine.setIntegerRegister(2, "16");
    for (int k = 0; k < 13; ++k) emulator::Executar(machine);
    if (machine.pc != 1 || machine.frmDebug().txtTxData != "255" || machine.integerRegister(2) != "4" ||
        machine.frmvariaveis().general.text() != "255") {
        state.SkipWithError("the register instructions did not run");
        return;
    }
    for (auto _ : state) emulator::Executar(machine);
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_RegisterInstructionSteps);

} // namespace

BENCHMARK_MAIN();
