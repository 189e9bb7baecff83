// Compiles a program of 100,000 lines through the whole driver, files included.
#include <benchmark/benchmark.h>

#include "common/file_io.hpp"
#include "compiler/compile_driver.hpp"
#include "compiler/fake_compile_host.hpp"
#include "support/temp_folder.hpp"

namespace {

constexpr int kProgramLines = 100000;

std::string benchmarkProgram() {
    // A missing or unreadable lines file reads as empty, which ends up as a program of 100,000
    // blank lines.
    const std::string lines = fileio::readFile(BENCH_LINES_FILE).value_or("");
    std::vector<std::string> pattern;
    std::string line;
    // Splits on '\n' and drops every '\r'. Only text ended by a newline enters the pattern, so a
    // last line without one is left out.
    for (char c : lines) {
        if (c == '\n') {
            pattern.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line.push_back(c);
        }
    }
    // Keeps the modulo below from dividing by zero.
    if (pattern.empty()) pattern.push_back("");
    std::string program;
    for (int i = 0; i < kProgramLines; ++i) program += pattern[static_cast<std::size_t>(i) % pattern.size()] + "\r\n";
    return program;
}

void BM_CompileProgram(benchmark::State& state) {
    const std::string program = benchmarkProgram();
    testing_support::TempFolder folder;
    testing_support::FakeCompileHost host;
    compiler::CompilerSession session;
    for (auto _ : state) {
        // The same session, host and output file are reused in every iteration.
        const auto outcome = compiler::CompileProg(session, host, program, folder.file("bench.vko"));
        // A ProgramTooLarge outcome still counts as a full pass through the driver.
        if (outcome != compiler::CompileOutcome::Success && outcome != compiler::CompileOutcome::ProgramTooLarge) {
            state.SkipWithError(("compile failed: " + host.status()).c_str());
            break;
        }
    }
    // Throughput is counted in source lines: iterations times 100,000.
    state.SetItemsProcessed(state.iterations() * kProgramLines);
}
BENCHMARK(BM_CompileProgram)->Unit(benchmark::kMillisecond);

// The driver's own share: the same lines, taken by one handler that writes a
// byte for each, so that reading, normalising, the listings and the
// conversion are all that is measured.
void acceptEveryLine(compiler::CompileContext& ctx) {
    // Claims the line, emits one byte for it and advances the counter by that one byte.
    ctx.line_handled = 1;
    ctx.write("7");
    ctx.program_counter += 1;
}

void BM_CompileDriverOnly(benchmark::State& state) {
    const std::string program = benchmarkProgram();
    testing_support::TempFolder folder;
    testing_support::FakeCompileHost host;
    compiler::CompilerSession session;
    compiler::HandlerTable handlers;
    compiler::addHandler(handlers, {compiler::HandlerSlot::Label, 0, "every line", &acceptEveryLine});
    for (auto _ : state) {
        const auto outcome = compiler::CompileProg(session, host, program, folder.file("bench.vko"), handlers);
        // Any outcome other than ProgramTooLarge aborts the benchmark with an error.
        if (outcome != compiler::CompileOutcome::ProgramTooLarge) {
            state.SkipWithError("the driver alone should reach the size check");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kProgramLines);
}
BENCHMARK(BM_CompileDriverOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
