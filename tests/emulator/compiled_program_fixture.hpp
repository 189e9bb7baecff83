#pragma once
// A machine that runs what the real compiler wrote from a source text.
#include <string>

#include "common/file_io.hpp"
#include "compiler/compile_driver.hpp"
#include "compiler/fake_compile_host.hpp"
#include "machine_fixture.hpp"

namespace emulator_testing {

class CompiledProgram : public MachineTest {
protected:
    void compileAndOpen(const std::string& source) {
        testing_support::FakeCompileHost host;
        compiler::CompilerSession session;
        const auto outcome = compiler::CompileProg(session, host, source, folder.file("prog1.mac"));
        ASSERT_EQ(outcome, compiler::CompileOutcome::Success) << host.status();
        shell.folder = session.source_dir;
        emulator::showEmulatorAfterCompile(machine);
        ASSERT_TRUE(messages.shown.empty());
    }

    void compileCorpusProgram(const std::string& name) {
        const auto source = fileio::readFile(std::string(CORPUS_DIR) + "/" + name);
        ASSERT_TRUE(source) << name;
        compileAndOpen(*source);
    }

    // Steps until the end, at most limit steps; the number of steps taken.
    int runToEnd(int limit = 1000) {
        for (int steps = 0; steps < limit; ++steps) {
            emulator::Executar(machine);
            if (window().lblEstado == "Estado: Fim do Programa") return steps;
        }
        return -1;
    }
};

} // namespace emulator_testing
