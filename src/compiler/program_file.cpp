#include "compiler/program_file.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/conversions.hpp"
#include "common/file_io.hpp"
#include "compiler/compile_context.hpp"

namespace compiler {

namespace {

// Calls visit(text) for each line: a line feed ends it, carriage returns
// are dropped. Text after the last line feed is a line too.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t lineFeed = text.find('\n', at);
        const std::size_t end = lineFeed == std::string_view::npos ? text.size() : lineFeed;
        line.clear();
        for (std::size_t i = at; i < end; ++i)
            if (text[i] != '\r') line.push_back(text[i]);
        if (lineFeed != std::string_view::npos || !line.empty()) visit(line);
        at = end + 1;
    }
}

std::string shortened(const std::string& text) { return text.size() > 40 ? text.substr(0, 40) + "..." : text; }

} // namespace

std::string convertListing(std::string_view listing) {
    std::string out;
    forEachLine(listing, [&out](const std::string& line) {
        if (line.empty()) return;
        // Most lines are the plain digits of a byte.
        if (line.size() <= 3 && line.find_first_not_of("0123456789") == std::string::npos) {
            out += std::to_string(std::stoi(line) ^ kFileMask);
            out += "\r\n";
            return;
        }
        if (!conv::isNumeric(line))
            throw CompileRuntimeError("Erro de Compilação. Valor inválido na listagem do programa: \"" + shortened(line) + "\"");
        const double whole = conv::intFloor(conv::leadingValue(line));
        if (!(whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max()))
            throw CompileRuntimeError("Erro de Compilação. Valor fora do limite na listagem do programa: \"" + shortened(line) + "\"");
        out += std::to_string(static_cast<std::int32_t>(whole) ^ kFileMask);
        out += "\r\n";
    });
    return out;
}

std::vector<int> parseProgramFile(std::string_view text) {
    std::vector<int> values;
    forEachLine(text, [&values](const std::string& line) {
        double rounded = conv::roundHalfEven(conv::leadingValue(line));
        if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
            rounded = -1;
        values.push_back(static_cast<std::int32_t>(rounded) ^ kFileMask);
    });
    return values;
}

std::optional<std::vector<int>> readProgramFile(const std::string& path) {
    const auto text = fileio::readFile(path);
    if (!text) return std::nullopt;
    return parseProgramFile(*text);
}

std::optional<std::string> incompleteProgramReason(const std::vector<int>& values) {
    if (values.empty() || values.front() != 1) return "O arquivo Main.hex não começa com o cabeçalho de um programa compilado.";
    if (values.size() < 2 || values.back() != 250) return "O arquivo Main.hex não termina com o fim de programa (250).";
    if (values.size() - 1 > static_cast<std::size_t>(kMaxProgramSize)) return "O programa em Main.hex passa de 2K.";
    for (int value : values)
        if (value < 0 || value > 255) return "O arquivo Main.hex contém um valor que não é um byte: " + std::to_string(value) + ".";
    return std::nullopt;
}

} // namespace compiler
