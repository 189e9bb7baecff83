// Integer register assignments: X%=BIN$(...), X%=HEX$(...), X%=k!,
// X%=RANDOM$, X%=ASC$('c') and X%=n.
#include "common/conversions.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/operands.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

constexpr std::size_t kBinaryLineLength = 25;       // X%=BIN$( + 16 digits + )
constexpr std::size_t kFirstBinaryDigit = 9;
constexpr std::size_t kLastBinaryDigit = 24;
constexpr std::size_t kHexadecimalLineLength = 13;  // X%=HEX$( + 4 digits + )
constexpr std::size_t kFirstHexadecimalDigit = 9;
constexpr std::size_t kHexadecimalDigits = 4;
constexpr std::size_t kCharacterCodeLineLength = 12;  // X%=ASC$(' + c + ')
constexpr std::size_t kCharacterPosition = 10;
constexpr std::size_t kNumberOperandStart = 4;
constexpr int kLargestFactorialDigit = 8;

void binaryAssignment(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    Check_Last_Caracter(ctx, ctx.current_line);
    if (ctx.line_handled == 0) return;
    double value = 0;
    double weight = 1;
    for (std::size_t position = kLastBinaryDigit; position >= kFirstBinaryDigit; --position) {
        const char digit = ctx.current_line[position - 1];
        if (digit != '0' && digit != '1') {
            // Sixteen places that are not all binary digits are no binary value.
            ctx.line_handled = 0;
            return;
        }
        if (digit == '1') value += weight;
        weight *= 2;
    }
    writeInstructionHead(ctx, row.sub_operation, reg);
    Write_File(ctx, conv::str(value));
}

void hexadecimalAssignment(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    Check_Last_Caracter(ctx, ctx.current_line);
    if (ctx.line_handled == 0) return;
    writeInstructionHead(ctx, row.sub_operation, reg);
    const double value =
        conv::HexToDEC_II(std::string_view(ctx.current_line).substr(kFirstHexadecimalDigit - 1, kHexadecimalDigits));
    Write_File(ctx, conv::str(value));
}

// The controller works the factorial out; the statement carries the digit.
void factorialAssignment(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    writeInstructionHead(ctx, row.sub_operation, reg);
    ctx.write(row.detail);
}

void randomAssignment(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    writeInstructionHead(ctx, row.sub_operation, reg);
}

void characterCodeAssignment(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    writeInstructionHead(ctx, row.sub_operation, reg);
    ctx.write("0");
    ctx.write(valueText(asciiCode(casedCharacterAt(ctx, kCharacterPosition))));
}

void numberAssignment(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    takeOperandToEnd(ctx, kNumberOperandStart);
    writeInstructionHead(ctx, row.sub_operation, reg);
    if (!conv::isNumeric(ctx.argument_text)) {
        ctx.line_handled = 0;
        return;
    }
    Check_Limite(ctx, ctx.argument_text);
    if (ctx.line_handled == 0) return;
    Write_File(ctx, ctx.argument_text);
}

void binaryRows(const Register& reg, TemplateBlock& block) {
    block.push_back({templateFor(reg, "{}=BIN$("), TemplateTest::FixedLength, kBinaryLineLength, &binaryAssignment,
                     bytecode::ext_var_set});
}

void hexadecimalRows(const Register& reg, TemplateBlock& block) {
    block.push_back({templateFor(reg, "{}=HEX$("), TemplateTest::FixedLength, kHexadecimalLineLength,
                     &hexadecimalAssignment, bytecode::ext_var_set});
}

void factorialRows(const Register& reg, TemplateBlock& block) {
    for (int digit = 0; digit <= kLargestFactorialDigit; ++digit)
        block.push_back({templateFor(reg, "{}=" + std::to_string(digit) + "!"), TemplateTest::WholeLine, 0,
                         &factorialAssignment, bytecode::ext_var_factorial, digit});
}

void randomRows(const Register& reg, TemplateBlock& block) {
    block.push_back({templateFor(reg, "{}=RANDOM$"), TemplateTest::WholeLine, 0, &randomAssignment,
                     bytecode::ext_var_random});
}

void characterCodeRows(const Register& reg, TemplateBlock& block) {
    block.push_back({templateFor(reg, "{}=ASC$('"), TemplateTest::FixedLength, kCharacterCodeLineLength,
                     &characterCodeAssignment, bytecode::ext_var_set});
}

void numberRows(const Register& reg, TemplateBlock& block) {
    const std::string text = templateFor(reg, "{}=");
    block.push_back({text, TemplateTest::LongerThan, text.size(), &numberAssignment, bytecode::ext_var_set});
}

const BlockRowsRegistration kBinary{IntegerStep::Binary, &binaryRows};
const BlockRowsRegistration kHexadecimal{IntegerStep::Hexadecimal, &hexadecimalRows};
const BlockRowsRegistration kFactorial{IntegerStep::Factorial, &factorialRows};
const BlockRowsRegistration kRandom{IntegerStep::Random, &randomRows};
const BlockRowsRegistration kCharacterCode{IntegerStep::CharacterCode, &characterCodeRows};
const BlockRowsRegistration kNumber{IntegerStep::Number, &numberRows};

} // namespace

} // namespace compiler::variables
