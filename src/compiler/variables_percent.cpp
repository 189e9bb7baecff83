// X=X+p% and X=X-p%: the register grows or shrinks by p percent of its
// value. One value byte: p itself on an integer register (0 to 100), p in
// the register's unit on a fixed-point one (A@=A@+2% carries 200).
#include "compiler/bytecode.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

constexpr double kLargestIntegerPercent = 100;
constexpr double kLargestByte = 255;
constexpr std::size_t kShortestPercentLine = 8;       // X=X+ , a digit and %
constexpr OperandCut kBeforePercentSign{7, 1};

void percentStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    if (reg.family == RegisterFamily::Integer) {
        byteOperandStatement(ctx, reg, row, 1, kLargestIntegerPercent);
    } else {
        byteOperandStatement(ctx, reg, row, reg.scale, kLargestByte);
    }
}

// Tried in this order: raise, then lower.
constexpr StatementForm kForms[] = {
    {"{}={}+", bytecode::ext_var_percent_up},
    {"{}={}-", bytecode::ext_var_percent_down},
};

void percentRows(const Register& reg, TemplateBlock& block) {
    for (const StatementForm& form : kForms)
        block.push_back({.text = templateFor(reg, form.pattern),
                         .test = TemplateTest::LongerThanEndingInPercent,
                         .length = kShortestPercentLine - 1,
                         .statement = &percentStatement,
                         .sub_operation = form.sub_operation,
                         .operand = kBeforePercentSign});
}

const BlockRowsRegistration kIntegerRows{IntegerStep::Percent, &percentRows};
const BlockRowsRegistration kFixedPointRows{FixedPointStep::Percent, &percentRows};

} // namespace

} // namespace compiler::variables
