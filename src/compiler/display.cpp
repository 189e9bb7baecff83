#include "compiler/display.hpp"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/cp1252.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/handler_registry.hpp"
#include "compiler/statement_support.hpp"

namespace compiler {

namespace {

using namespace bytecode;
using statements::HeldBytes;

// Marks a missing byte in an operand's pair, or a missing sub-operation in a radix's pair.
constexpr int kNone = -1;
// Longest text the text form accepts, so its length fits the single count value written before the
// characters.
constexpr std::size_t kLargestText = 255;

// A fixed operand: its name in each language and its bytes on each line.
struct FixedOperand {
    std::string_view english;     // empty: no English form
    std::string_view portuguese;  // empty: no Portuguese form
    std::array<int, 2> line1;     // kNone in the first place: one byte
    std::array<int, 2> line2;
};

constexpr FixedOperand kFixedOperands[] = {
    {"TIME$", "HORA$", {kNone, op_display_time_line1}, {kNone, op_display_time_line2}},
    {"DATE$", "DATA$", {kNone, op_display_date_line1}, {kNone, op_display_date_line2}},
    {"FREQ$", "FREQ$", {kNone, op_display_frequency_line1}, {kNone, op_display_frequency_line2}},
    {"STOPWATCH$", "CRONÔMETRO$", {kNone, op_display_stopwatch_line1}, {kNone, op_display_stopwatch_line2}},
    {"AD_READ$(DECIMAL)", "CAD$(DECIMAL)", {kNone, op_display_ad_raw_line1}, {kNone, op_display_ad_raw_line2}},
    {"AD_READ$(VOLTAGE)", "CAD$(VOLTAGEM)", {kNone, op_display_ad_volts_line1}, {kNone, op_display_ad_volts_line2}},
    {"MONTH$", "MÊS$", {op_ext_prefix, ext_display_month_line1}, {op_ext_prefix, ext_display_month_line2}},
    {"SPEED$", "VELOCIDADE$", {op_ext_prefix, ext_display_speed_line1}, {op_ext_prefix, ext_display_speed_line2}},
    {"PERIODIMETER$", "PERIODÍMETRO$", {op_ext_prefix, ext_display_period_line1},
     {op_ext_prefix, ext_display_period_line2}},
    {"PULSE_COUNTER$", "CONTADOR DE PULSOS$", {op_ext_prefix, ext_display_pulse_count_line1},
     {op_ext_prefix, ext_display_pulse_count_line2}},
};

// Register display sub-operations by line: integer and fixed-point registers, character registers.
constexpr std::array<int, 2> kShowNumber{ext_display_var_line1, ext_display_var_line2};
constexpr std::array<int, 2> kShowCharacter{ext_display_char_line1, ext_display_char_line2};

struct Radix {
    std::string_view name;             // "BIN$("
    std::array<int, 2> integerLines;   // sub-operation on line 1, line 2
    std::array<int, 2> characterLines; // kNone: no character form
};

constexpr Radix kRadixes[] = {
    {"BIN$(", {ext_display_var_bin_line1, ext_display_var_bin_line2},
     {ext_display_char_bin_line1, ext_display_char_bin_line2}},
    {"HEX$(", {ext_display_var_hex_line1, ext_display_var_hex_line2},
     {ext_display_char_hex_line1, ext_display_char_hex_line2}},
    {"OCT$(", {ext_display_var_oct_line1, ext_display_var_oct_line2}, {kNone, kNone}},
};

// Each name becomes a whole-line entry on both lines in both languages. Its index from
// statements::registerIndexOf is the last byte written.
constexpr std::string_view kRegisterNames[] = {"A%", "B%", "C%", "D%", "E%", "F%", "G%", "H%", "A$", "B$", "C$",
                                               "D$", "E$", "F$", "G$", "H$", "A@", "B@", "C@", "D@", "A#", "B#",
                                               "C#", "D#"};

struct Language {
    std::string keyword;  // "DISP(" / "DISPLAY("
    std::array<std::string, 2> heads;                           // "DISP(1)(", "DISP(2)("
    std::array<std::array<std::string, 2>, 3> radixPrefixes;    // "DISP(1)(BIN$(" .. "DISP(2)(OCT$("
    // Whole statements, upper case with their inner blanks, and their bytes.
    std::unordered_map<std::string, std::vector<int>> statements;
};

std::string lineHead(const std::string& keyword, int line) { return keyword + std::to_string(line) + ")("; }

Language buildLanguage(std::string_view keywordText, bool english) {
    Language language{std::string(keywordText), {}, {}, {}};
    for (int line = 1; line <= 2; ++line) {
        const std::string head = lineHead(language.keyword, line);
        language.heads[line - 1] = head;
        for (std::size_t radix = 0; radix < std::size(kRadixes); ++radix)
            language.radixPrefixes[radix][line - 1] = head + std::string(kRadixes[radix].name);
        for (const FixedOperand& operand : kFixedOperands) {
            const std::string_view name = english ? operand.english : operand.portuguese;
            const std::array<int, 2>& codes = line == 1 ? operand.line1 : operand.line2;
            std::vector<int> bytes;
            for (int code : codes)
                if (code != kNone) bytes.push_back(code);
            // The key is head, keyword form of the name and ")", for example "DISP(2)(DATE$)".
            // emplace leaves an existing key untouched, so the first entry for a spelling wins.
            language.statements.emplace(head + statements::keyword(name) + ")", bytes);
        }
        for (std::string_view name : kRegisterNames) {
            const int index = statements::registerIndexOf(name);
            // Bytes are op_ext_prefix, the show sub-operation for this line and the register
            // index. "DISP(1)(A$)" uses ext_display_char_line1 when A$ counts as a character
            // register; any other register uses kShowNumber.
            const int operation = statements::isCharacterRegister(index) ? kShowCharacter[line - 1] : kShowNumber[line - 1];
            language.statements.emplace(head + std::string(name) + ")", std::vector<int>{op_ext_prefix, operation, index});
        }
        // The rpm statement is spelled with the Portuguese keyword and stands
        // in the English table, which every line meets first.
        if (english)
            language.statements.emplace("DISPLAY(" + std::to_string(line) + ")(RPM$)",
                                        std::vector<int>{op_ext_prefix, line == 1 ? ext_display_rpm_line1 : ext_display_rpm_line2});
    }
    return language;
}

const Language& english() {
    static const Language language = buildLanguage("DISP(", true);
    return language;
}

const Language& portuguese() {
    static const Language language = buildLanguage("DISPLAY(", false);
    return language;
}

// "DISP(1)(BIN$(X%))": exactly the prefix, two characters of register name,
// one unexamined character and ")". Returns false when it is no radix form.
bool radixForm(CompileContext& ctx, const Language& language, int line, std::size_t radixIndex) {
    // The four characters past the prefix are the register name, one more character and the final
    // ")". "DISP(1)(BIN$(" has 13 characters, so "DISP(1)(BIN$(A%))" must have 17.
    const Radix& radix = kRadixes[radixIndex];
    const std::string_view text = ctx.current_line;
    const std::string& prefix = language.radixPrefixes[radixIndex][line - 1];
    if (text.size() != prefix.size() + 4 || !statements::startsWithUpper(text, prefix)) return false;
    // Right prefix and length but no final ")": the line is refused, and returning true keeps the
    // text form from taking it.
    if (text.back() != ')') {
        ctx.line_handled = 0;
        return true;
    }
    // The name is upper-cased before lookup, so "a%" and "A%" find the same register.
    const std::string name = cp1252::toUpper(text.substr(prefix.size(), 2));
    const int index = statements::registerIndexOf(name);
    int operation = kNone;
    if (statements::isIntegerRegister(index))
        operation = radix.integerLines[line - 1];
    else if (statements::isCharacterRegister(index))
        operation = radix.characterLines[line - 1];
    // A register that is neither integer nor character reports kUnknownRegister. So does a
    // character register under OCT$, whose characterLines are kNone.
    if (operation == kNone) ctx.reportError(kUnknownRegister);
    HeldBytes bytes(ctx);
    bytes.add(op_ext_prefix);
    bytes.add(operation);
    bytes.add(index);
    bytes.commit();
    return true;
}

// "DISP(1)(" + at least one character of text + ")": the text as typed.
bool textForm(CompileContext& ctx, const Language& language, int line) {
    const std::string_view text = ctx.current_line;
    const std::string& head = language.heads[line - 1];
    if (text.size() <= head.size() + 1 || !statements::startsWithUpper(text, head)) return false;
    const std::string_view shown = statements::slice(ctx.current_line_cased, head.size(), 1);
    // A missing ")" or more than kLargestText characters refuses the line; returning true ends the
    // search for other forms.
    if (text.back() != ')' || shown.size() > kLargestText) {
        ctx.line_handled = 0;
        return true;
    }
    HeldBytes bytes(ctx);
    // Written as the line's text operation, the character count and one code per character.
    // "DISP(1)(Hi)" gives op_display_text_line1, 2, then the codes of 'H' and 'i'.
    bytes.add(line == 1 ? op_display_text_line1 : op_display_text_line2);
    bytes.add(static_cast<int>(shown.size()));
    for (char c : shown) bytes.add(statements::codeOf(c));
    bytes.commit();
    return true;
}

void compileDisplay(CompileContext& ctx, const Language& language) {
    ctx.line_handled = 1;
    const std::string_view text = ctx.current_line;
    // Both keywords, and the rpm statement of the English table, begin with "DISP".
    if (!statements::startsWithUpper(text, "DISP")) {
        ctx.line_handled = 0;
        return;
    }
    // The whole-line table is tried first, so "DISP(1)(TIME$)" shows the clock and not the text
    // "TIME$".
    const auto whole = language.statements.find(cp1252::toUpper(text));
    if (whole != language.statements.end()) {
        HeldBytes bytes(ctx);
        for (int value : whole->second) bytes.add(value);
        bytes.commit();
        return;
    }
    // Radix forms come before the text form, which would otherwise take "DISP(1)(BIN$(A%))" as
    // text to show.
    for (std::size_t radix = 0; radix < std::size(kRadixes); ++radix)
        for (int line = 1; line <= 2; ++line)
            if (radixForm(ctx, language, line, radix)) return;
    for (int line = 1; line <= 2; ++line)
        if (textForm(ctx, language, line)) return;
    ctx.line_handled = 0;
}

// Most lines are no display statement: their length and first letter turn
// them away before any other work.
inline void processDisplay(CompileContext& ctx, const Language& language) {
    const std::string_view text = ctx.current_line;
    // A line of at most keyword size + 3 characters holds no statement. With "DISP(" that refuses
    // 8 characters or fewer, and the shortest form "DISP(1)(x)" has 10.
    if (text.size() <= language.keyword.size() + 3 || (text[0] != 'D' && text[0] != 'd')) {
        ctx.line_handled = 0;
        return;
    }
    compileDisplay(ctx, language);
}

} // namespace

void Processa_Display(CompileContext& ctx) { processDisplay(ctx, english()); }
void Processa_Display_Portugues(CompileContext& ctx) { processDisplay(ctx, portuguese()); }

namespace {
// Both handlers share the Display slot, the first of the raw-line group. Position 0 puts the
// English handler ahead of the Portuguese one.
const HandlerRegistration kDisplaySlot{HandlerSlot::Display, 0, "Processa_Display", &Processa_Display};
const HandlerRegistration kDisplayPortuguesSlot{HandlerSlot::Display, 1, "Processa_Display_Portugues",
                                                &Processa_Display_Portugues};
} // namespace

} // namespace compiler
