// X=X*n, X=X/n and X=X^n on the integer and the fixed-point registers: one
// operand byte, in the register's unit, except the power of A@ and of A#,
// whose exponent is taken as written. The controller does the arithmetic;
// a zero divisor is its to report.
#include "compiler/bytecode.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

constexpr double kLargestByte = 255;

// The row's detail is the scale its operand is carried in.
void byteOperation(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    byteOperandStatement(ctx, reg, row, row.detail, kLargestByte);
}

struct ByteOperationForm {
    const char* pattern;  // "{}" stands for the register's name
    int sub_operation;
    bool power;
};

// Tried in this order.
constexpr ByteOperationForm kForms[] = {
    {"{}={}*", bytecode::ext_var_mul, false},
    {"{}={}/", bytecode::ext_var_div, false},
    {"{}={}^", bytecode::ext_var_pow, true},
};

// The registers whose exponent is not scaled.
bool exponentUnscaled(const Register& reg) { return reg.name == "A@" || reg.name == "A#"; }

void multiplyDividePowerRows(const Register& reg, TemplateBlock& block) {
    for (const ByteOperationForm& form : kForms) {
        const std::string text = templateFor(reg, form.pattern);
        const bool scaled = !(form.power && exponentUnscaled(reg));
        block.push_back({.text = text,
                         .test = TemplateTest::LongerThan,
                         .length = text.size(),
                         .statement = &byteOperation,
                         .sub_operation = form.sub_operation,
                         .operand = {text.size() + 1, 0},
                         .detail = scaled ? static_cast<int>(reg.scale) : 1});
    }
}

const BlockRowsRegistration kIntegerRows{IntegerStep::MultiplyDividePower, &multiplyDividePowerRows};
const BlockRowsRegistration kFixedPointRows{FixedPointStep::MultiplyDividePower, &multiplyDividePowerRows};

} // namespace

} // namespace compiler::variables
