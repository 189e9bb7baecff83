// X=X+n and X=X-n on the integer and the fixed-point registers. The operand
// goes low byte first; a fixed-point operand is carried in the register's
// scale (A@=A@+1.5 carries 150 hundredths).
#include "compiler/bytecode.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

// Tried in this order: add, then subtract.
constexpr StatementForm kForms[] = {
    {"{}={}+", bytecode::ext_var_add},
    {"{}={}-", bytecode::ext_var_sub},
};

void addSubtractRows(const Register& reg, TemplateBlock& block) {
    appendOperandToTheEndRows(reg, block, kForms, &lowByteFirstStatement);
}

const BlockRowsRegistration kIntegerRows{IntegerStep::AddSubtract, &addSubtractRows};
const BlockRowsRegistration kFixedPointRows{FixedPointStep::AddSubtract, &addSubtractRows};

} // namespace

} // namespace compiler::variables
