// X%=X%XORn, X%=X%ANDn and X%=X%ORn on the integer registers: a 16-bit
// constant, high byte first (the reverse of the add and subtract operand).
#include "compiler/bytecode.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

// Tried in this order.
constexpr StatementForm kForms[] = {
    {"{}={}XOR", bytecode::ext_var_xor},
    {"{}={}AND", bytecode::ext_var_and},
    {"{}={}OR", bytecode::ext_var_or},
};

void logicRows(const Register& reg, TemplateBlock& block) {
    appendOperandToTheEndRows(reg, block, kForms, &highByteFirstStatement);
}

const BlockRowsRegistration kIntegerRows{IntegerStep::Logic, &logicRows};

} // namespace

} // namespace compiler::variables
