#include "emulator/machine/program_loader.hpp"

#include <cstdint>
#include <limits>
#include <string_view>

#include "common/conversions.hpp"
#include "common/file_io.hpp"
#include "compiler/program_file.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

// The shared reader turns a value that does not fit 32 bits into -1 before
// the mask; only such values need a second look at their line.
constexpr int kUnfitValue = -1 ^ compiler::kFileMask;

bool fits32Bits(std::string_view line) {
    const double rounded = conv::roundHalfEven(conv::leadingValue(line));
    return rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max();
}

// The lines that can still reach a cell from pc, and the one after them
// that shows the file is too long: a file of millions of lines is refused
// without first holding a value for each of them.
std::string_view linesThatFit(std::string_view complete, int pc) {
    const std::size_t cells = pc >= 0 && pc <= kLastCell ? static_cast<std::size_t>(kCellCount - pc) : 0;
    std::size_t at = 0;
    for (std::size_t line = 0; line <= cells; ++line) {
        const std::size_t lineFeed = complete.find('\n', at);
        if (lineFeed == std::string_view::npos) return complete;
        at = lineFeed + 1;
    }
    return complete.substr(0, at);
}

} // namespace

bool readProgramInto(Machine& machine, const std::string& path) {
    const auto file = fileio::readFile(path);
    if (!file) return false;
    const std::string_view text = *file;

    // A line is complete only with its line feed; what follows the last one
    // is a line the file ends inside of.
    const std::size_t lastLineFeed = text.rfind('\n');
    const std::size_t completeLength = lastLineFeed == std::string_view::npos ? 0 : lastLineFeed + 1;
    const std::string_view complete = linesThatFit(text.substr(0, completeLength), machine.pc);
    const std::vector<int> values = compiler::parseProgramFile(complete);

    std::size_t lineStart = 0;
    for (const int value : values) {
        const std::size_t lineEnd = complete.find('\n', lineStart);
        const std::string_view line = complete.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        if (value == kUnfitValue && !fits32Bits(line)) return false;
        if (machine.pc < 0 || machine.pc > kLastCell) return false;
        machine.programa[static_cast<std::size_t>(machine.pc)] = value;
        ++machine.pc;
    }
    return completeLength == text.size();
}

} // namespace emulator
