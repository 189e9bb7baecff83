// X%=X%XORn, X%=X%ANDn and X%=X%ORn on the integer registers: a 16-bit
// constant, high byte first (the reverse of the add and subtract operand).
#include "compiler/bytecode.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

struct LogicForm {
    const char* pattern;  // "{}" stands for the register's name
    int sub_operation;
};

// Tried in this order.
constexpr LogicForm kForms[] = {
    {"{}={}XOR", bytecode::ext_var_xor},
    {"{}={}AND", bytecode::ext_var_and},
    {"{}={}OR", bytecode::ext_var_or},
};

void logicRows(const Register& reg, TemplateBlock& block) {
    for (const LogicForm& form : kForms) {
        const std::string text = templateFor(reg, form.pattern);
        block.push_back({.text = text,
                         .test = TemplateTest::LongerThan,
                         .length = text.size(),
                         .statement = &highByteFirstStatement,
                         .sub_operation = form.sub_operation,
                         .operand = {text.size() + 1, 0}});
    }
}

const BlockRowsRegistration kIntegerRows{IntegerStep::Logic, &logicRows};

} // namespace

} // namespace compiler::variables
