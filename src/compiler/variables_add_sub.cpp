// X=X+n and X=X-n on the integer and the fixed-point registers. The operand
// goes low byte first; a fixed-point operand is carried in the register's
// scale (A@=A@+1.5 carries 150 hundredths).
#include <cmath>

#include "common/conversions.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/operands.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

void addOrSubtract(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    takeOperand(ctx, row);
    writeInstructionHead(ctx, row.sub_operation, reg);
    if (!conv::isNumeric(ctx.argument_text)) {
        ctx.line_handled = 0;
        return;
    }
    if (reg.family == RegisterFamily::FixedPoint) {
        const double scaled = conv::leadingValue(ctx.argument_text) * reg.scale;
        if (!std::isfinite(scaled)) throw CompileRuntimeError(kNumericOverflowMessage);
        ctx.argument_text = conv::str(scaled);
    }
    // The instruction carries 0 to 65535; a scaled operand outside it would
    // write lines that are no bytes.
    Check_Limite(ctx, ctx.argument_text);
    if (ctx.line_handled == 0) return;
    Write_File2(ctx, ctx.argument_text);
}

struct AddSubtractForm {
    const char* pattern;  // "{}" stands for the register's name
    int sub_operation;
};

// Tried in this order: add, then subtract.
constexpr AddSubtractForm kForms[] = {
    {"{}={}+", bytecode::ext_var_add},
    {"{}={}-", bytecode::ext_var_sub},
};

void addSubtractRows(const Register& reg, TemplateBlock& block) {
    for (const AddSubtractForm& form : kForms) {
        const std::string text = templateFor(reg, form.pattern);
        // The operand runs from behind the template to the end of the line.
        block.push_back({.text = text,
                         .test = TemplateTest::LongerThan,
                         .length = text.size(),
                         .statement = &addOrSubtract,
                         .sub_operation = form.sub_operation,
                         .operand = {text.size() + 1, 0}});
    }
}

const BlockRowsRegistration kIntegerRows{IntegerStep::AddSubtract, &addSubtractRows};
const BlockRowsRegistration kFixedPointRows{FixedPointStep::AddSubtract, &addSubtractRows};

} // namespace

} // namespace compiler::variables
