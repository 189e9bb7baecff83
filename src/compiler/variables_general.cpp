// The accumulator GENERAL and the element table: GENERAL=X%, X%=GENERAL,
// GENERAL=GENERAL+X% (and -, *, /) for every integer register, and
// X%=Z(H), X%=MASS(H), X%=ELET(H) for A%, B% and C%. Whole lines, no
// operand: a line that matches always compiles.
#include <string>

#include "compiler/bytecode.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

struct ElementConstant {
    const char* keyword;
    int value;  // written as a 16-bit value, high byte 0
};

constexpr ElementConstant kElementConstants[] = {
    {"Z(H)", 1},
    {"MASS(H)", 1},
    {"ELET(H)", 0},
};

// The registers that have the element constants.
constexpr std::size_t kElementRegisters = 3;

struct Arithmetic {
    char sign;
    int sub_operation;
};

// Tried in this order.
constexpr Arithmetic kArithmetic[] = {
    {'+', bytecode::ext_general_add},
    {'-', bytecode::ext_general_sub},
    {'*', bytecode::ext_general_mul},
    {'/', bytecode::ext_general_div},
};

// The row's detail is the constant's value.
void elementConstant(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    writeInstructionHead(ctx, row.sub_operation, reg);
    ctx.write("0");
    ctx.write(row.detail);
}

TemplateRow wholeLine(std::string text, Statement statement, int sub_operation, const Register& subject,
                      int detail = 0) {
    return {.text = std::move(text),
            .test = TemplateTest::WholeLine,
            .length = 0,
            .statement = statement,
            .sub_operation = sub_operation,
            .detail = detail,
            .subject = &subject};
}

void elementTableRows(const Register&, TemplateBlock& block) {
    for (std::size_t i = 0; i < kElementRegisters; ++i) {
        const Register& reg = kIntegerRegisters[i];
        for (const ElementConstant& constant : kElementConstants)
            block.push_back(wholeLine(templateFor(reg, std::string("{}=") + constant.keyword), &elementConstant,
                                      bytecode::ext_var_set, reg, constant.value));
    }
}

void loadRows(const Register&, TemplateBlock& block) {
    for (const Register& reg : kIntegerRegisters)
        block.push_back(wholeLine(templateFor(reg, "GENERAL={}"), &instructionHeadStatement,
                                  bytecode::ext_general_load, reg));
}

void storeRows(const Register&, TemplateBlock& block) {
    for (const Register& reg : kIntegerRegisters)
        block.push_back(wholeLine(templateFor(reg, "{}=GENERAL"), &instructionHeadStatement,
                                  bytecode::ext_general_store, reg));
}

void arithmeticRows(const Register&, TemplateBlock& block) {
    for (const Arithmetic& arithmetic : kArithmetic)
        for (const Register& reg : kIntegerRegisters)
            block.push_back(wholeLine(templateFor(reg, std::string("GENERAL=GENERAL") + arithmetic.sign + "{}"),
                                      &instructionHeadStatement, arithmetic.sub_operation, reg));
}

const BlockRowsRegistration kElementTable{AccumulatorStep::ElementTable, &elementTableRows};
const BlockRowsRegistration kLoad{AccumulatorStep::Load, &loadRows};
const BlockRowsRegistration kStore{AccumulatorStep::Store, &storeRows};
const BlockRowsRegistration kArithmeticRows{AccumulatorStep::Arithmetic, &arithmeticRows};

} // namespace

} // namespace compiler::variables
