#pragma once
// What the golden-program tests share: the programs of a corpus folder and
// the expected texts beside them.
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

} // namespace testing_support
