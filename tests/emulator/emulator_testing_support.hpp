#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "compiler/program_file.hpp"
#include "emulator/fake_services.hpp"
#include "support/temp_folder.hpp"

namespace emulator_testing {
using testing_support::TempFolder;

// Writes the raw text as the folder's "Main.hex".
inline void writeProgramFile(const TempFolder& folder, const std::string& text) {
    std::ofstream out(folder.file(compiler::kProgramFileName), std::ios::binary | std::ios::trunc);
    out << text;
}

// "Main.hex" for the bytes from program address 0: the header, every value
// masked, CR LF ends.
inline std::string programFileText(const std::vector<int>& bytes) {
    std::string text = std::to_string(1 ^ compiler::kFileMask) + "\r\n";
    for (int byte : bytes) text += std::to_string(byte ^ compiler::kFileMask) + "\r\n";
    return text;
}

} // namespace emulator_testing
