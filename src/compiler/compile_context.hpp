#pragma once
// The compiler line state that the driver and every statement handler share.
#include <array>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/compile_host.hpp"

namespace compiler {

// Counters of open blocks; the driver checks them after pass 2.
struct BlockCounters {
    int if_balance = 0;
    int do_while_balance = 0;
    int repeat_balance = 0;
    int while_loop_balance = 0;
};

// Values that outlive a compile (the main window's module-level values).
struct CompilerSession {
    std::string source_dir;
    int program_size = 0;
    int compile_error_flag = 0;
    std::string compile_error_line;  // Windows-1252, as typed
    BlockCounters blocks;
};

struct LabelRow {
    std::string name;
    std::string address;
};

inline constexpr int kLabelSlots = 8;
inline constexpr int kLabelRows = 21;

// A compile that cannot go on because the host failed it: a file that cannot
// be written or read, a listing line that is no number. message is what the
// user sees.
struct CompileRuntimeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the user reads when a value no longer fits its number type.
inline constexpr const char* kNumericOverflowMessage = "Erro de Compilação. Valor fora do limite (estouro numérico).";

// A handler reported its own error on the status bar and ended the compile.
struct HandlerReportedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The listing of the current pass: one value a line, CR LF line ends.
class Listing {
public:
    void clear() { text_.clear(); }
    // Short values, by far the most, go in with their line end in one append.
    void writeLine(std::string_view value) {
        char line[kShortLine + 2];
        if (value.size() > kShortLine) {
            text_.append(value);
            text_.append("\r\n");
            return;
        }
        std::memcpy(line, value.data(), value.size());
        line[value.size()] = '\r';
        line[value.size() + 1] = '\n';
        text_.append(line, value.size() + 2);
    }
    void writeLine(int value) {
        char line[16];
        char* const end = std::to_chars(line, line + sizeof line - 2, value).ptr;
        end[0] = '\r';
        end[1] = '\n';
        text_.append(line, static_cast<std::size_t>(end + 2 - line));
    }
    const std::string& text() const { return text_; }
    // The values written, one a line, without their line ends.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (std::size_t at = 0; at < text_.size();) {
            const std::size_t end = text_.find("\r\n", at);
            out.push_back(text_.substr(at, end - at));
            at = end + 2;
        }
        return out;
    }
    // Position to go back to when a statement is rejected after writing.
    std::size_t mark() const { return text_.size(); }
    void rollback(std::size_t position) { text_.resize(position); }

private:
    static constexpr std::size_t kShortLine = 30;
    std::string text_;
};

struct CompileContext {
    CompileContext(CompilerSession& s, CompileHost& h) : session(s), host(h), blocks(s.blocks) {}

    CompilerSession& session;
    CompileHost& host;
    BlockCounters& blocks;

    std::string current_line;
    std::string current_line_cased;
    int line_handled = 0;
    int program_counter = 0;
    int first_pass = 1;
    std::string argument_text;
    Listing listing;

    // Labels: a compile depends on its text alone, so they start empty.
    std::array<std::string, kLabelSlots> label_name_slots{};
    std::array<LabelRow, kLabelRows> label_table{};
    int label_count = 0;

    // Writes one value line to the listing (fixed text, number form or
    // operand text, as the statement says). Does not move program_counter.
    void write(std::string_view value) { listing.writeLine(value); }
    void write(int value) { listing.writeLine(value); }

    // A handler's own error: the text goes to status panel 1 and the compile
    // ends as a failed compile.
    [[noreturn]] void reportError(const std::string& statusText) {
        host.setStatus(statusText);
        throw HandlerReportedError(statusText);
    }
};

} // namespace compiler
