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
    for (auto _ : state) {
        emulator::Executar(machine);
        // B% grows without bound; keep its text short enough to stay a number.
        if (machine.pc == 1) machine.setIntegerRegister(1, "0");
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["arithmetic_registered"] =
        machine.instructions().extended[ext_var_add] != &emulator::noAction ? 1 : 0;
}

BENCHMARK(BM_UnthrottledSteps);

} // namespace

BENCHMARK_MAIN();
