#include "compiler/program_file.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/conversions.hpp"
#include "common/cp1252.hpp"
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
        std::string_view view = text.substr(at, end - at);
        // Most lines end in their only carriage return: they are seen in place.
        if (!view.empty() && view.back() == '\r') view.remove_suffix(1);
        if (view.find('\r') != std::string_view::npos) {
            line.clear();
            for (char c : view)
                if (c != '\r') line.push_back(c);
            view = line;
        }
        if (lineFeed != std::string_view::npos || !view.empty()) visit(view);
        at = end + 1;
    }
}

// The masked value of a plain byte line (one to three digits) in the file's form.
void appendMaskedValue(std::string& out, std::int32_t value) {
    char text[16];
    char* end = std::to_chars(text, text + sizeof text - 2, value ^ kFileMask).ptr;
    *end++ = '\r';
    *end++ = '\n';
    out.append(text, end);
}

// The value of a line of one to three decimal digits, or -1.
std::int32_t plainByteValue(std::string_view line) {
    if (line.empty() || line.size() > 3) return -1;
    std::int32_t value = 0;
    for (char digit : line) {
        if (digit < '0' || digit > '9') return -1;
        value = value * 10 + (digit - '0');
    }
    return value;
}

// The start of a listing line for a message: Windows-1252 as written, UTF-8 as shown.
std::string shortened(std::string_view text) {
    return text.size() > 40 ? cp1252::toUtf8(text.substr(0, 40)) + "..." : cp1252::toUtf8(text);
}

} // namespace

std::string convertListing(std::string_view listing) {
    std::string out;
    out.reserve(listing.size() + listing.size() / 4);
    const auto convertLine = [&out](std::string_view line) {
        if (line.empty()) return;
        if (const std::int32_t value = plainByteValue(line); value >= 0) {
            appendMaskedValue(out, value);
            return;
        }
        if (!conv::isNumeric(line))
            throw CompileRuntimeError("Erro de Compilação. Valor inválido na listagem do programa: \"" + shortened(line) + "\"");
        const double whole = conv::intFloor(conv::leadingValue(line));
        if (!(whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max()))
            throw CompileRuntimeError("Erro de Compilação. Valor fora do limite na listagem do programa: \"" + shortened(line) + "\"");
        appendMaskedValue(out, static_cast<std::int32_t>(whole));
    };
    // Most lines are the one to three digits of a byte and a line end: they
    // are converted where they stand. Any other line goes the general way.
    static const std::array<std::string, 1000> kMaskedLines = [] {
        std::array<std::string, 1000> lines;
        for (std::int32_t value = 0; value < 1000; ++value) appendMaskedValue(lines[static_cast<std::size_t>(value)], value);
        return lines;
    }();
    const std::size_t size = listing.size();
    std::size_t at = 0;
    while (at < size) {
        std::size_t digits = 0;
        std::int32_t value = 0;
        while (digits < 3 && at + digits < size && listing[at + digits] >= '0' && listing[at + digits] <= '9') {
            value = value * 10 + (listing[at + digits] - '0');
            ++digits;
        }
        if (digits > 0 && at + digits + 1 < size && listing[at + digits] == '\r' && listing[at + digits + 1] == '\n') {
            out += kMaskedLines[static_cast<std::size_t>(value)];
            at += digits + 2;
            continue;
        }
        const std::size_t lineFeed = listing.find('\n', at);
        if (lineFeed == std::string_view::npos) {
            forEachLine(listing.substr(at), convertLine);
            break;
        }
        forEachLine(listing.substr(at, lineFeed + 1 - at), convertLine);
        at = lineFeed + 1;
    }
    return out;
}

std::vector<int> parseProgramFile(std::string_view text) {
    std::vector<int> values;
    forEachLine(text, [&values](std::string_view line) {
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
