// Every NAME.vko of the legacy corpus (the text as the legacy editor saves
// it: Windows-1252, CR LF) is compiled by a fresh compiler in an empty working
// folder. NAME.hex beside it is the expected "Main.hex", byte for byte, and
// NAME.msg, when present, every message of the compile in order, joined by
// LF. NAME.err instead holds the text of the message that stops the compile;
// no "Main.hex" may then be written. LEGACY_CORPUS may name one more folder.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "common/file_io.hpp"
#include "legacy/legacy_compiler.hpp"
#include "recording_sink.hpp"
#include "support/golden_corpus.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) all += (all.empty() ? "" : "\n") + text;
    return all;
}

void runCorpus(const fs::path& folder) {
    testing_support::forEachCorpusProgram(folder, ".vko", [](const testing_support::CorpusProgram& program) {
        const auto msg = testing_support::corpusSibling(program.path, ".msg");
        testing_support::TempFolder work;
        testing_support::RecordingLegacySink sink;
        std::string fileName;
        const auto result = legacy::compileProgram(program.source, fileName, work.path(), sink);
        const std::string mainHex = work.file("Main.hex");
        if (program.hex) {
            EXPECT_EQ(result, legacy::CompileResult::Generated) << joined(sink.texts());
            EXPECT_EQ(fileio::readFile(mainHex).value_or("<no Main.hex>"), *program.hex);
            if (msg) {
                EXPECT_EQ(joined(sink.texts()), testing_support::withoutTrailingLineEnds(*msg));
            }
        } else {
            EXPECT_NE(result, legacy::CompileResult::Generated);
            ASSERT_FALSE(sink.messages.empty());
            EXPECT_EQ(sink.messages.back().text, testing_support::withoutTrailingLineEnds(*program.err));
            EXPECT_FALSE(fs::exists(mainHex));
        }
    });
}

TEST(LegacyGoldenPrograms, Corpus) { runCorpus(LEGACY_CORPUS_DIR); }

TEST(LegacyGoldenPrograms, ExtraCorpusFromTheEnvironment) {
    const char* extra = std::getenv("LEGACY_CORPUS");
    if (extra == nullptr || *extra == '\0') GTEST_SKIP() << "LEGACY_CORPUS not set";
    runCorpus(extra);
}

} // namespace
