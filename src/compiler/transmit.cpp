/*
 * Compiles serial-transmission lines in two languages, and the display's terminal-mode line, into
 * held bytecode. Each language has a keyword table built once on first use. A text-keyword line is
 * first looked up whole, upper-cased, among the register and measured-value forms, and otherwise
 * goes out as its literal characters. A list-keyword line with a comma before its closing bracket
 * becomes a counted run of byte values. Every handler clears line_handled first and sets it only
 * after committing its bytes, so a refused line leaves it 0.
 */
#include "compiler/transmit.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/conversions.hpp"
#include "common/cp1252.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/handler_registry.hpp"
#include "compiler/statement_support.hpp"

namespace compiler {

namespace {

using namespace bytecode;
using statements::HeldBytes;

// The count goes out as one value after op_transmit_bytes, so a text or a list holds at most 255
// characters or values.
constexpr std::size_t kLargestCount = 255;

// A register form: the operand around the register name, and the operation.
struct RegisterForm {
    std::string_view before;  // "HEX$(" or empty
    std::string_view after;   // ")" or empty
    char kind;                // '%' or '$'
    // The extended operation written after op_ext_prefix and before the register's index.
    int operation;
};

// Seven forms for each of eight letters give 56 register lines per language. Integer registers go
// out in decimal, hex, binary or octal; character registers go out plain, binary or hex.
constexpr RegisterForm kRegisterForms[] = {
    {"", "", '%', ext_transmit_var},           {"HEX$(", ")", '%', ext_transmit_var_hex},
    {"BIN$(", ")", '%', ext_transmit_var_bin}, {"OCT$(", ")", '%', ext_transmit_var_oct},
    {"", "", '$', ext_transmit_char},          {"BIN$(", ")", '$', ext_transmit_char_bin},
    {"HEX$(", ")", '$', ext_transmit_char_hex},
};

struct MeasuredValue {
    std::string_view english;     // empty: none
    std::string_view portuguese;  // empty: none
    int opcode;
};

// PERIODIMETER$ has no Portuguese keyword and writes the same opcode as FREQ$.
constexpr MeasuredValue kMeasuredValues[] = {
    {"FREQ$", "FREQ$", op_transmit_frequency},
    {"PERIODIMETER$", "", op_transmit_frequency},
    {"STOPWATCH$", "CRONÔMETRO$", op_transmit_stopwatch},
    {"TIME$", "HORA$", op_transmit_time},
    {"DATE$", "DATA$", op_transmit_date},
    {"READ_MEMORY$", "MEMÓRIA$", op_transmit_memory},
    {"AD_READ$(VOLTAGE)", "LEITURA_DO_AD$(VOLTS)", op_transmit_ad_volts},
    {"AD_READ$(DECIMAL)", "LEITURA_DO_AD$(DECIMAL)", op_transmit_ad_raw},
};

struct Language {
    std::string textKeyword;  // "TXDATA(": a text, or a named form
    std::string listKeyword;  // "TXDATA_ASC(": byte values, each followed by a comma
    // The whole upper-cased line, closing bracket included, mapped to the exact values written for
    // it.
    std::unordered_map<std::string, std::vector<int>> named;
};

// For example "TXDATA(HEX$(C%))" maps to op_ext_prefix, ext_transmit_var_hex and the index of C%,
// while a measured value maps to its single opcode. emplace keeps the first entry if a line
// repeats.
Language buildLanguage(std::string_view textKeyword, std::string_view listKeyword, bool english) {
    Language language{std::string(textKeyword), std::string(listKeyword), {}};
    for (const RegisterForm& form : kRegisterForms)
        for (char letter = 'A'; letter <= 'H'; ++letter) {
            const std::string name{letter, form.kind};
            language.named.emplace(language.textKeyword + std::string(form.before) + name + std::string(form.after) + ")",
                                   std::vector<int>{op_ext_prefix, form.operation, statements::registerIndexOf(name)});
        }
    for (const MeasuredValue& value : kMeasuredValues) {
        const std::string_view name = english ? value.english : value.portuguese;
        if (!name.empty()) language.named.emplace(language.textKeyword + statements::keyword(name) + ")", std::vector<int>{value.opcode});
    }
    return language;
}

const Language& english() {
    static const Language language = buildLanguage("TXDATA(", "TXDATA_ASC(", true);
    return language;
}

const Language& portuguese() {
    static const Language language = buildLanguage("TRANSMITIR(", "TRANSMITIREMASCII(", false);
    return language;
}

// The byte of a list value: rounded, its low eight bits (-1 gives 255, 300 gives 44).
int listByte(std::string_view item) {
    const double rounded = conv::roundHalfEven(conv::leadingValue(item));
    // The negated test also catches NaN, so a value outside the 32-bit range ends the compile
    // instead of wrapping.
    if (!(rounded >= INT32_MIN && rounded <= INT32_MAX)) throw CompileRuntimeError(kNumericOverflowMessage);
    // Masking the 64-bit value keeps the low byte of its two's-complement form, which is how
    // negative values wrap.
    return static_cast<int>(static_cast<std::int64_t>(rounded) & 255);
}

// Keyword, values each followed by a comma, ")".
void byteList(CompileContext& ctx, const Language& language) {
    // The values between the list keyword and the final character.
    const std::string_view items = statements::slice(ctx.current_line, language.listKeyword.size(), 1);
    HeldBytes bytes(ctx);
    bytes.add(op_transmit_bytes);
    std::size_t count = 0;
    // Every value is followed by a comma, so the commas count the values. "TXDATA_ASC(65,-1,)"
    // gives items "65,-1," and count 2, and writes op_transmit_bytes, 2, 65, 255.
    for (char c : items) count += c == ',' ? 1 : 0;
    bytes.add(static_cast<int>(count));
    std::size_t start = 0;
    for (std::size_t at = 0; at < items.size(); ++at) {
        if (items[at] != ',') continue;
        std::string item;
        for (char c : items.substr(start, at - start))
            if (c != ',') item.push_back(c);
        // A value that is no number refuses the whole line before commit, leaving line_handled 0.
        if (!conv::isNumeric(item)) return;
        bytes.add(listByte(item));
        start = at + 1;
    }
    // The bracket and the 255 limit are only checked after every value has been read.
    if (ctx.current_line.back() != ')' || count > kLargestCount) return;
    bytes.commit();
    ctx.line_handled = 1;
}

void text(CompileContext& ctx, const Language& language) {
    // Sliced from the cased line so the characters go out as typed: "TXDATA(Hi)" sends
    // op_transmit_bytes, 2 and the codes of 'H' and 'i'.
    const std::string_view sent = statements::slice(ctx.current_line_cased, language.textKeyword.size(), 1);
    if (ctx.current_line.back() != ')' || sent.size() > kLargestCount) return;
    HeldBytes bytes(ctx);
    bytes.add(op_transmit_bytes);
    bytes.add(static_cast<int>(sent.size()));
    for (char c : sent) bytes.add(statements::codeOf(c));
    bytes.commit();
    ctx.line_handled = 1;
}

void compileTransmit(CompileContext& ctx, const Language& language) {
    const std::string_view line = ctx.current_line;
    // The list form needs a comma just before the last character. A list-keyword line without one
    // begins with neither keyword and is left unhandled.
    if (line.size() > language.listKeyword.size() + 1 && statements::startsWithUpper(line, language.listKeyword) &&
        line[line.size() - 2] == ',') {
        byteList(ctx, language);
        return;
    }
    if (!statements::startsWithUpper(line, language.textKeyword)) return;
    // Named forms are tried before the literal text, so a line equal to a named form writes its
    // values rather than its characters.
    const auto named = language.named.find(cp1252::toUpper(line));
    if (named != language.named.end()) {
        HeldBytes bytes(ctx);
        for (int value : named->second) bytes.add(value);
        bytes.commit();
        ctx.line_handled = 1;
        return;
    }
    text(ctx, language);
}

// Most lines are no transmission: their length and first letter turn them
// away before any other work.
inline void processTransmit(CompileContext& ctx, const Language& language) {
    // Cleared first so the driver reads 0 for every line this handler does not compile.
    ctx.line_handled = 0;
    const std::string_view line = ctx.current_line;
    // Both keywords begin with T. A line needs room for the keyword, at least one character and
    // ")", so "TXDATA()" is turned away here.
    if (line.size() >= language.textKeyword.size() + 2 && (line[0] == 'T' || line[0] == 't'))
        compileTransmit(ctx, language);
}

// Keyword, one unexamined character ("("), a number of characters 0..255
// kept as typed, and ")".
void processTerminal(CompileContext& ctx, std::string_view keyword) {
    ctx.line_handled = 0;
    const std::string_view line = ctx.current_line;
    if (!statements::begins(line, keyword) || line.back() != ')') return;
    // The operand runs from after the keyword and its opening character to before ")". "TERM(9)"
    // gives "9", which is written as typed after op_ext_prefix and ext_display_receive.
    const std::string_view operand = statements::slice(line, keyword.size() + 1, 1);
    if (!statements::numberIn(operand, 0, 255)) return;
    HeldBytes bytes(ctx);
    bytes.add(op_ext_prefix);
    bytes.add(ext_display_receive);
    bytes.add(operand);
    bytes.commit();
    ctx.line_handled = 1;
}

} // namespace

void Processa_Txdata(CompileContext& ctx) { processTransmit(ctx, english()); }
void Processa_TxdataPortugues(CompileContext& ctx) { processTransmit(ctx, portuguese()); }
void Processa_Term(CompileContext& ctx) { processTerminal(ctx, "TERM"); }
void Processa_TermPortugues(CompileContext& ctx) { processTerminal(ctx, "TERMINAL"); }

namespace {
// The number is the handler's place within its slot; both transmission handlers share the Txdata
// slot.
const HandlerRegistration kTxdataSlot{HandlerSlot::Txdata, 0, "Processa_Txdata", &Processa_Txdata};
const HandlerRegistration kTxdataPortuguesSlot{HandlerSlot::Txdata, 1, "Processa_TxdataPortugues",
                                               &Processa_TxdataPortugues};
// Every TERMINAL line also begins with TERM: the Portuguese handler goes first.
const HandlerRegistration kTermPortuguesSlot{HandlerSlot::Term, 0, "Processa_TermPortugues", &Processa_TermPortugues};
const HandlerRegistration kTermSlot{HandlerSlot::Term, 1, "Processa_Term", &Processa_Term};
} // namespace

} // namespace compiler
