// Every NAME.mac of the corpus folder is compiled through the whole driver
// with every registered statement family. NAME.hex beside it is the expected
// "Main.hex", byte for byte; NAME.err instead holds the expected text of status
// panel 1, or of the message box when the failure shows one.
// COMPILER_CORPUS may name one more folder to run.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "common/file_io.hpp"
#include "compiler/compile_driver.hpp"
#include "fake_compile_host.hpp"
#include "support/golden_corpus.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

void runCorpus(const fs::path& folder) {
    testing_support::forEachCorpusProgram(folder, ".mac", [](const testing_support::CorpusProgram& program) {
        testing_support::TempFolder work;
        testing_support::FakeCompileHost host;
        compiler::CompilerSession session;
        const auto outcome =
            compiler::CompileProg(session, host, program.source, work.file(program.path.filename().string()));
        if (program.hex) {
            EXPECT_EQ(outcome, compiler::CompileOutcome::Success) << host.status();
            EXPECT_EQ(fileio::readFile(work.file("Main.hex")).value_or("<no Main.hex>"), *program.hex);
        } else {
            EXPECT_NE(outcome, compiler::CompileOutcome::Success);
            const std::string shown = host.messages.empty() ? host.status() : host.messages.back().text;
            EXPECT_EQ(shown, testing_support::withoutTrailingLineEnds(*program.err));
        }
    });
}

TEST(GoldenPrograms, Corpus) { runCorpus(CORPUS_DIR); }

TEST(GoldenPrograms, ExtraCorpusFromTheEnvironment) {
    const char* extra = std::getenv("COMPILER_CORPUS");
    if (extra == nullptr || *extra == '\0') GTEST_SKIP() << "COMPILER_CORPUS not set";
    runCorpus(extra);
}

} // namespace
