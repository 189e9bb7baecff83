#include "compiler/program_file.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

#include "common/conversions.hpp"
#include "common/cp1252.hpp"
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

// The value of one line of "Main.hex", the mask undone: its leading value
// rounded, -1 when that does not fit 32 bits.
int programFileValue(std::string_view line) {
    double rounded = conv::roundHalfEven(conv::leadingValue(line));
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        rounded = -1;
    return static_cast<std::int32_t>(rounded) ^ kFileMask;
}

// The line with its carriage returns dropped, as forEachLine sees it.
std::string& withoutCarriageReturns(std::string& line) {
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    return line;
}

constexpr std::size_t kReadBlock = 64 * 1024;

// Where the line that forEachLine would visit last lies in the file, found
// from its end: the text after the last line feed when it holds more than
// carriage returns, else the line that feed ends. Nothing when the file
// cannot be read.
std::optional<std::pair<std::streamoff, std::streamoff>> lastLineBounds(std::istream& in) {
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<char> block(kReadBlock);
    std::streamoff lastLineFeed = -1;
    bool textAfterIt = false;
    for (std::streamoff end = size; end > 0;) {
        const std::streamoff start = end - std::min<std::streamoff>(end, static_cast<std::streamoff>(block.size()));
        in.seekg(start);
        in.read(block.data(), end - start);
        if (!in) return std::nullopt;
        for (std::streamoff at = end; at-- > start;) {
            const char c = block[static_cast<std::size_t>(at - start)];
            if (c == '\n') {
                if (lastLineFeed >= 0) return std::pair{at + 1, lastLineFeed};
                if (textAfterIt) return std::pair{at + 1, size};
                lastLineFeed = at;
            } else if (c != '\r' && lastLineFeed < 0) {
                textAfterIt = true;
            }
        }
        end = start;
    }
    // No earlier line feed: the line starts the file.
    return std::pair{std::streamoff{0}, lastLineFeed < 0 ? size : lastLineFeed};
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
    forEachLine(text, [&values](std::string_view line) { values.push_back(programFileValue(line)); });
    return values;
}

std::optional<std::vector<int>> readProgramFile(const std::string& path, std::size_t maxValues) {
    // Only plain files: a folder reads nothing and a pipe would never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;

    std::vector<int> values;
    std::string line;  // the line being read, until its line feed comes
    std::vector<char> block(kReadBlock);
    while (values.size() <= maxValues && in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const std::string_view chunk(block.data(), static_cast<std::size_t>(in.gcount()));
        std::size_t at = 0;
        while (values.size() <= maxValues) {
            const std::size_t lineFeed = chunk.find('\n', at);
            if (lineFeed == std::string_view::npos) {
                line.append(chunk.substr(at));
                break;
            }
            line.append(chunk.substr(at, lineFeed - at));
            values.push_back(programFileValue(withoutCarriageReturns(line)));
            line.clear();
            at = lineFeed + 1;
        }
    }
    if (in.bad()) return std::nullopt;
    if (values.size() <= maxValues) {
        // The whole file is read: text after its last line feed is a line too.
        if (!withoutCarriageReturns(line).empty()) values.push_back(programFileValue(line));
        return values;
    }

    in.clear();
    const auto last = lastLineBounds(in);
    if (!last) return std::nullopt;
    line.assign(static_cast<std::size_t>(last->second - last->first), '\0');
    in.seekg(last->first);
    in.read(line.data(), static_cast<std::streamsize>(line.size()));
    if (!in) return std::nullopt;
    values.resize(maxValues);
    values.push_back(programFileValue(withoutCarriageReturns(line)));
    return values;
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
