#pragma once
// What the golden-program tests share: the programs of a corpus folder and
// the expected texts beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/file_io.hpp"

namespace testing_support {

// Every file of the folder with the extension (".mac", ".vko"), sorted.
inline std::vector<std::filesystem::path> corpusPrograms(const std::filesystem::path& folder,
                                                         const std::string& extension) {
    std::vector<std::filesystem::path> programs;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == extension) programs.push_back(entry.path());
    std::sort(programs.begin(), programs.end());
    return programs;
}

// The file beside the program with the other extension, when there is one.
inline std::optional<std::string> corpusSibling(std::filesystem::path program, const char* extension) {
    program.replace_extension(extension);
    return fileio::readFile(program.string());
}

// An expected message as its file holds it, without the line ends after it.
inline std::string withoutTrailingLineEnds(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// One program of a corpus with what its compile must give: NAME.hex, the
// expected "Main.hex", or NAME.err, the text of the message that stops it.
struct CorpusProgram {
    std::filesystem::path path;
    std::string source;
    std::optional<std::string> hex;
    std::optional<std::string> err;
};

// Runs the check on every program of the folder, each under its own trace.
template <typename Check>
void forEachCorpusProgram(const std::filesystem::path& folder, const std::string& extension, Check check) {
    const std::vector<std::filesystem::path> paths = corpusPrograms(folder, extension);
    ASSERT_FALSE(paths.empty()) << "no programs in " << folder;
    for (const std::filesystem::path& path : paths) {
        SCOPED_TRACE(path.string());
        const auto source = fileio::readFile(path.string());
        ASSERT_TRUE(source.has_value());
        const CorpusProgram program{path, *source, corpusSibling(path, ".hex"), corpusSibling(path, ".err")};
        ASSERT_TRUE(program.hex.has_value() != program.err.has_value()) << "needs exactly one of NAME.hex and NAME.err";
        check(program);
    }
}

} // namespace testing_support
