// Integer register assignments: X%=BIN$(...), X%=HEX$(...), X%=k!,
// X%=RANDOM$, X%=ASC$('c') and X%=n.
#include "common/conversions.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/operands.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

// FixedLength rows accept only lines of exactly this length. Eight characters of X%=BIN$( plus
// sixteen digits plus the bracket give 25.
constexpr std::size_t kBinaryLineLength = 25;         // X%=BIN$( + 16 digits + )
constexpr std::size_t kHexadecimalLineLength = 13;    // X%=HEX$( + 4 digits + )
constexpr std::size_t kCharacterCodeLineLength = 12;  // X%=ASC$(' + c + ')
// The operand starts at this position, counting from 1, and stops this many characters before the
// end. On a 25-character BIN$ line that leaves 25 - 8 - 1 = 16 digits; on a 13-character HEX$ line
// it leaves 4.
constexpr OperandCut kDigitsInBrackets{9, 1};         // behind X%=BIN$( / X%=HEX$(, before )
constexpr OperandCut kQuotedCharacter{10, 2};         // behind X%=ASC$(', before ')
// Digits 0 to 8 each get a row. A line such as X%=9! or X%=12! matches none of them.
constexpr int kLargestFactorialDigit = 8;

// Everything is checked before anything is written. If Check_Last_Caracter leaves line_handled at
// 0, or any place is not a binary digit, the function returns with nothing output.
void binaryAssignment(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    Check_Last_Caracter(ctx, ctx.current_line);
    if (ctx.line_handled == 0) return;
    const std::string_view digits = operandText(ctx, row);
    double value = 0;
    double weight = 1;
    // The walk starts at the rightmost digit with weight 1 and doubles the weight at each step.
    // For example, 0000000000000101 gives 1 + 4 = 5.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '0' && *digit != '1') {
            // Sixteen places that are not all binary digits are no binary value.
            ctx.line_handled = 0;
            return;
        }
        if (*digit == '1') value += weight;
        weight *= 2;
    }
    // The head is written only after all sixteen digits have passed. A rejected line therefore
    // leaves no partial instruction behind.
    writeInstructionHead(ctx, row.sub_operation, reg);
    Write_File(ctx, conv::str(value));
}

void hexadecimalAssignment(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    Check_Last_Caracter(ctx, ctx.current_line);
    if (ctx.line_handled == 0) return;
    writeInstructionHead(ctx, row.sub_operation, reg);
    // The four hexadecimal digits are converted by HexToDEC_II, and the decimal result is written
    // as text. No digit check is made here.
    Write_File(ctx, conv::str(conv::HexToDEC_II(operandText(ctx, row))));
}

// The controller works the factorial out; the statement carries the digit.
void factorialAssignment(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    // The digit itself, taken from the row's detail, follows the head. For X%=5! that is 5.
    writeInstructionHead(ctx, row.sub_operation, reg);
    ctx.write(row.detail);
}

void binaryRows(const Register& reg, TemplateBlock& block) {
    block.push_back({.text = templateFor(reg, "{}=BIN$("),
                     .test = TemplateTest::FixedLength,
                     .length = kBinaryLineLength,
                     .statement = &binaryAssignment,
                     .sub_operation = bytecode::ext_var_set,
                     .operand = kDigitsInBrackets});
}

void hexadecimalRows(const Register& reg, TemplateBlock& block) {
    block.push_back({.text = templateFor(reg, "{}=HEX$("),
                     .test = TemplateTest::FixedLength,
                     .length = kHexadecimalLineLength,
                     .statement = &hexadecimalAssignment,
                     .sub_operation = bytecode::ext_var_set,
                     .operand = kDigitsInBrackets});
}

void factorialRows(const Register& reg, TemplateBlock& block) {
    // Each row is a whole-line match carrying its digit in detail, such as X%=3! with detail 3.
    for (int digit = 0; digit <= kLargestFactorialDigit; ++digit)
        block.push_back({.text = templateFor(reg, "{}=" + std::to_string(digit) + "!"),
                         .test = TemplateTest::WholeLine,
                         .length = 0,
                         .statement = &factorialAssignment,
                         .sub_operation = bytecode::ext_var_factorial,
                         .detail = digit});
}

void randomRows(const Register& reg, TemplateBlock& block) {
    // RANDOM$ has no operand, so the shared head-only statement is used.
    block.push_back({.text = templateFor(reg, "{}=RANDOM$"),
                     .test = TemplateTest::WholeLine,
                     .length = 0,
                     .statement = &instructionHeadStatement,
                     .sub_operation = bytecode::ext_var_random});
}

void characterCodeRows(const Register& reg, TemplateBlock& block) {
    // This row uses the same character-code statement as the ASC$ compare rows. Its cut leaves
    // exactly one character between the quotes: 12 - 9 - 2 = 1.
    block.push_back({.text = templateFor(reg, "{}=ASC$('"),
                     .test = TemplateTest::FixedLength,
                     .length = kCharacterCodeLineLength,
                     .statement = &characterCodeStatement,
                     .sub_operation = bytecode::ext_var_set,
                     .operand = kQuotedCharacter});
}

void numberRows(const Register& reg, TemplateBlock& block) {
    // The plain constant is written high byte first. The add and subtract operand goes low byte
    // first.
    appendOperandToTheEndRows(reg, block, kConstantAssignment, &highByteFirstStatement);
}

// Each registration hands its row builder to the step of the integer block it belongs to.
const BlockRowsRegistration kBinary{IntegerStep::Binary, &binaryRows};
const BlockRowsRegistration kHexadecimal{IntegerStep::Hexadecimal, &hexadecimalRows};
const BlockRowsRegistration kFactorial{IntegerStep::Factorial, &factorialRows};
const BlockRowsRegistration kRandom{IntegerStep::Random, &randomRows};
const BlockRowsRegistration kCharacterCode{IntegerStep::CharacterCode, &characterCodeRows};
const BlockRowsRegistration kNumber{IntegerStep::Number, &numberRows};

} // namespace

} // namespace compiler::variables
