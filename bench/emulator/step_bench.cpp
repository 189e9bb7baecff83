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

} // namespace

BENCHMARK_MAIN();
