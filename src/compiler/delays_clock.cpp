#include "compiler/delays_clock.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "common/conversions.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/handler_registry.hpp"
#include "compiler/operands.hpp"

namespace compiler {

namespace {

// ---- delays ---------------------------------------------------------------

// A constant delay is written in chunks of at most this many units.
constexpr double kLargestChunk = 255;

// An operand out of range still writes its chunks, but a value far out of
// range must not run on for ever: once the program counter, a signed 16-bit
// count, would pass its limit the compile ends on the overflow.
constexpr double kLargestOperand = 65535;
constexpr int kLargestProgramCounter = 32767;

struct DelayUnit {
    std::string_view prefix;  // up to and including "("
    int constantOpcode;       // followed by the chunk
    int registerOperation;    // after the extended prefix, followed by the register
};

struct DelayKeywords {
    DelayUnit seconds;
    DelayUnit milliseconds;
};

constexpr DelayKeywords kEnglishDelays{{"DELAY_SEG(", bytecode::op_delay_s, bytecode::ext_delay_s_var},
                                       {"DELAY_MS(", bytecode::op_delay_ms, bytecode::ext_delay_ms_var}};
constexpr DelayKeywords kPortugueseDelays{{"TEMPO_SEG(", bytecode::op_delay_s, bytecode::ext_delay_s_var},
                                          {"TEMPO_MS(", bytecode::op_delay_ms, bytecode::ext_delay_ms_var}};

// The register index of a whole line prefix + "A%)" .. prefix + "H%)", or -1.
int registerForm(std::string_view line, std::string_view prefix) {
    if (line.size() != prefix.size() + 3 || !line.starts_with(prefix)) return -1;
    const char letter = line[prefix.size()];
    if (letter < 'A' || letter > 'H' || line.substr(prefix.size() + 1) != "%)") return -1;
    return letter - 'A';
}

bool isConstantForm(std::string_view line, std::string_view prefix) {
    return line.size() >= prefix.size() + 2 && line.starts_with(prefix);
}

void writeRegisterDelay(CompileContext& ctx, const DelayUnit& unit, int registerIndex) {
    ctx.write(bytecode::op_ext_prefix);
    ctx.write(unit.registerOperation);
    ctx.write(registerIndex);
    ctx.program_counter += 3;
}

// Checks the operand, then writes the chunks of the value it has, even when
// a check failed (the line then goes on to the later handlers).
void writeConstantDelay(CompileContext& ctx, const DelayUnit& unit) {
    const std::string& line = ctx.current_line;
    Check_Last_Caracter(ctx, line);
    ctx.argument_text = line.substr(unit.prefix.size(), line.size() - unit.prefix.size() - 1);
    Check_Var(ctx);
    Check_Limite(ctx, ctx.argument_text);
    double delay_remaining = conv::leadingValue(ctx.argument_text);
    while (delay_remaining > kLargestChunk) {
        if (delay_remaining > kLargestOperand && ctx.program_counter > kLargestProgramCounter - 2)
            throw CompileRuntimeError(kNumericOverflowMessage);
        ctx.write(unit.constantOpcode);
        ctx.write("255");
        ctx.program_counter += 2;
        delay_remaining -= kLargestChunk;
    }
    if (delay_remaining != 0) {
        ctx.write(unit.constantOpcode);
        ctx.write(conv::numberForm(delay_remaining));
        ctx.program_counter += 2;
    }
}

void processDelays(CompileContext& ctx, const DelayKeywords& keywords) {
    ctx.line_handled = 1;
    const std::string& line = ctx.current_line;
    for (const DelayUnit* unit : {&keywords.seconds, &keywords.milliseconds}) {
        if (const int registerIndex = registerForm(line, unit->prefix); registerIndex >= 0) {
            writeRegisterDelay(ctx, *unit, registerIndex);
            return;
        }
        if (isConstantForm(line, unit->prefix)) {
            writeConstantDelay(ctx, *unit);
            return;
        }
    }
    ctx.line_handled = 0;
}

// ---- clock ------------------------------------------------------------------

enum class FieldKind {
    Text,    // the two characters as they stand
    Number,  // their value, as digits
};

struct ClockForm {
    std::string_view keyword;
    std::size_t lineLength;
    std::vector<int> head;
    std::vector<std::size_t> fieldStarts;  // 1-based, two characters each
    FieldKind kind;
    bool opensIf;
};

// The value in double quotes right after the keyword; the IF forms end with
// THEN / ENTÃO (one character longer). Quotes, separators and the closing
// word are not examined.
const std::vector<ClockForm> kEnglishClock = {
    {"TIME$=", 16, {bytecode::op_ext_prefix, bytecode::ext_clock_set_time}, {8, 11, 14}, FieldKind::Text, false},
    {"DATE$=", 16, {bytecode::op_ext_prefix, bytecode::ext_clock_set_date}, {8, 11, 14}, FieldKind::Text, false},
    {"IFDATE$=", 22, {bytecode::op_ext_prefix, bytecode::ext_if_date_equal}, {10, 13, 16}, FieldKind::Text, true},
    {"IFTIME$=", 19, {bytecode::op_if_time_equal}, {10, 13}, FieldKind::Number, true},
    {"IFTIME$>", 19, {bytecode::op_ext_prefix, bytecode::ext_if_time_after}, {10, 13}, FieldKind::Number, true},
    {"IFTIME$<", 19, {bytecode::op_ext_prefix, bytecode::ext_if_time_before}, {10, 13}, FieldKind::Number, true},
};

const std::vector<ClockForm> kPortugueseClock = {
    {"HORA$=", 16, {bytecode::op_ext_prefix, bytecode::ext_clock_set_time}, {8, 11, 14}, FieldKind::Text, false},
    {"DATA$=", 16, {bytecode::op_ext_prefix, bytecode::ext_clock_set_date}, {8, 11, 14}, FieldKind::Text, false},
    {"SEDATA$=", 23, {bytecode::op_ext_prefix, bytecode::ext_if_date_equal}, {10, 13, 16}, FieldKind::Text, true},
    {"SEHORA$=", 20, {bytecode::op_if_time_equal}, {10, 13}, FieldKind::Number, true},
    {"SEHORA$>", 20, {bytecode::op_ext_prefix, bytecode::ext_if_time_after}, {10, 13}, FieldKind::Number, true},
    {"SEHORA$<", 20, {bytecode::op_ext_prefix, bytecode::ext_if_time_before}, {10, 13}, FieldKind::Number, true},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view fieldAt(std::string_view line, std::size_t start) { return line.substr(start - 1, 2); }

// A field that is not two digits would reach the listing as no number; the
// line is then no clock statement.
bool fieldsAreTwoDigits(std::string_view line, const ClockForm& form) {
    for (std::size_t start : form.fieldStarts) {
        const std::string_view field = fieldAt(line, start);
        if (!isDigit(field[0]) || !isDigit(field[1])) return false;
    }
    return true;
}

void processClock(CompileContext& ctx, const std::vector<ClockForm>& forms) {
    ctx.line_handled = 1;
    const std::string_view line = ctx.current_line;
    for (const ClockForm& form : forms) {
        if (line.size() != form.lineLength || !line.starts_with(form.keyword)) continue;
        if (!fieldsAreTwoDigits(line, form)) break;
        for (int value : form.head) ctx.write(value);
        for (std::size_t start : form.fieldStarts) {
            const std::string_view field = fieldAt(line, start);
            if (form.kind == FieldKind::Text)
                ctx.write(field);
            else
                ctx.write((field[0] - '0') * 10 + (field[1] - '0'));
        }
        ctx.program_counter += static_cast<int>(form.head.size() + form.fieldStarts.size());
        if (form.opensIf) ctx.blocks.if_balance += 1;
        return;
    }
    ctx.line_handled = 0;
}

} // namespace

void Processa_Delays(CompileContext& ctx) { processDelays(ctx, kEnglishDelays); }
void Processa_Delays_Portugues(CompileContext& ctx) { processDelays(ctx, kPortugueseDelays); }
void Processa_RTC(CompileContext& ctx) { processClock(ctx, kEnglishClock); }
void Processa_RTCPortugues(CompileContext& ctx) { processClock(ctx, kPortugueseClock); }

namespace {
const HandlerRegistration kDelaysSlot{HandlerSlot::Delays, 0, "Processa_Delays", &Processa_Delays};
const HandlerRegistration kDelaysPortuguesSlot{HandlerSlot::Delays, 1, "Processa_Delays_Portugues",
                                               &Processa_Delays_Portugues};
const HandlerRegistration kRTCSlot{HandlerSlot::RTC, 0, "Processa_RTC", &Processa_RTC};
const HandlerRegistration kRTCPortuguesSlot{HandlerSlot::RTC, 1, "Processa_RTCPortugues", &Processa_RTCPortugues};
} // namespace

} // namespace compiler
