// X=X+n and X=X-n on the integer and the fixed-point registers. The operand
// goes low byte first; a fixed-point operand is carried in the register's
// scale (A@=A@+1.5 carries 150 hundredths).
#include "compiler/bytecode.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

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
                         .statement = &lowByteFirstStatement,
                         .sub_operation = form.sub_operation,
                         .operand = {text.size() + 1, 0}});
    }
}

const BlockRowsRegistration kIntegerRows{IntegerStep::AddSubtract, &addSubtractRows};
const BlockRowsRegistration kFixedPointRows{FixedPointStep::AddSubtract, &addSubtractRows};

} // namespace

} // namespace compiler::variables
