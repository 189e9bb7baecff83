// Compile-time math functions of a constant, assigned to A@ to D@. The
// result is Int(y * 100) hundredths, written as X@=v would be; the last
// character of the line stands for the closing bracket and is never read.
#include <cmath>
#include <iterator>
#include <string_view>

#include "common/conversions.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/math_functions.hpp"
#include "compiler/operands.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

// Degrees become radians with this 15-digit decimal, not the double nearest
// to pi: SIN(30) is then just below one half, and compiles to 49 hundredths.
constexpr double kPi15 = 3.14159265358979;
constexpr double kLargestRegisterValue = 65535;

double radians(double degrees) { return degrees * kPi15 / 180; }

double positiveOrFail(double x) {
    if (x <= 0) throw CompileRuntimeError(kLogarithmOfNonPositiveMessage);
    return x;
}

double reciprocal(double divisor) {
    if (divisor == 0) throw CompileRuntimeError(kDivisionByZeroMessage);
    return 1 / divisor;
}

double naturalLogarithm(double x) { return std::log(positiveOrFail(x)); }
double decimalLogarithm(double x) {
    const double ln10 = std::log(10.0);
    return std::log(positiveOrFail(x)) / ln10;
}
double exponential(double x) { return std::exp(x); }
double cosine(double x) { return std::cos(radians(x)); }
double sine(double x) { return std::sin(radians(x)); }
double tangent(double x) { return std::tan(radians(x)); }
double cosecant(double x) { return reciprocal(std::sin(radians(x))); }
double secant(double x) { return reciprocal(std::cos(radians(x))); }
double cotangent(double x) { return reciprocal(std::tan(radians(x))); }

struct MathFunction {
    std::string_view keyword;
    std::size_t shortest_line;  // on A@; a shorter line is not this statement
    double (*value)(double x);
};

// Tried in this order.
constexpr MathFunction kFunctions[] = {
    {"LN", 8, &naturalLogarithm}, {"LOG", 9, &decimalLogarithm}, {"EXP", 9, &exponential},
    {"COS", 8, &cosine},          {"SIN", 8, &sine},             {"TAN", 8, &tangent},
    {"COSEC", 9, &cosecant},      {"SEC", 8, &secant},           {"COTAN", 9, &cotangent},
};

// The row's detail is the function's place in kFunctions.
void functionStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    writeInstructionHead(ctx, row.sub_operation, reg);
    takeOperand(ctx, row);
    if (!conv::isNumeric(ctx.argument_text)) {
        ctx.line_handled = 0;
        return;
    }
    const MathFunction& function = kFunctions[row.detail];
    const double hundredths = function.value(conv::leadingValue(ctx.argument_text)) * 100;
    if (!std::isfinite(hundredths)) throw CompileRuntimeError(kNumericOverflowMessage);
    const double value = conv::intFloor(hundredths);
    // The register holds 0 to 65535 hundredths: COS(180) or EXP(7) do not fit.
    if (value < 0 || value > kLargestRegisterValue) {
        ctx.line_handled = 0;
        return;
    }
    ctx.argument_text = conv::str(value);
    Write_File(ctx, ctx.argument_text);
}

void functionRows(const Register& reg, TemplateBlock& block) {
    if (!countsHundredths(reg)) return;
    for (std::size_t i = 0; i < std::size(kFunctions); ++i) {
        const MathFunction& function = kFunctions[i];
        const std::string text = templateFor(reg, "{}=") + std::string(function.keyword) + "(";
        block.push_back({.text = text,
                         .test = TemplateTest::LongerThan,
                         .length = function.shortest_line - 1,
                         .statement = &functionStatement,
                         .sub_operation = bytecode::ext_var_set,
                         .operand = {text.size() + 1, 1},
                         .detail = static_cast<int>(i)});
    }
}

const BlockRowsRegistration kFunctionRows{FixedPointStep::Functions, &functionRows};

} // namespace

} // namespace compiler::variables
