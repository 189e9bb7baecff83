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

void addSubtractRows(const Register& reg, TemplateBlock& block) {
    const std::string add = templateFor(reg, "{}={}+");
    const std::string subtract = templateFor(reg, "{}={}-");
    // The operand runs from behind the template to the end of the line.
    block.push_back({.text = add,
                     .test = TemplateTest::LongerThan,
                     .length = add.size(),
                     .statement = &addOrSubtract,
                     .sub_operation = bytecode::ext_var_add,
                     .operand = {add.size() + 1, 0}});
    block.push_back({.text = subtract,
                     .test = TemplateTest::LongerThan,
                     .length = subtract.size(),
                     .statement = &addOrSubtract,
                     .sub_operation = bytecode::ext_var_sub,
                     .operand = {subtract.size() + 1, 0}});
}

const BlockRowsRegistration kIntegerRows{IntegerStep::AddSubtract, &addSubtractRows};
const BlockRowsRegistration kFixedPointRows{FixedPointStep::AddSubtract, &addSubtractRows};

} // namespace

} // namespace compiler::variables
