// X=v and IF X=v THEN, IF X>v THEN, IF X<v THEN on the fixed-point registers
// A@ to D@ (hundredths) and A# to D# (tenths): the constant is scaled by the
// compiler and written high byte first. The compares have no Portuguese form.
#include "compiler/bytecode.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

constexpr OperandCut kToTheEnd{4, 0};            // behind X@=
constexpr OperandCut kBeforeThen{6, 4};           // behind IFX@=, before THEN (never read)
constexpr std::size_t kShortestCompare = 8;       // a compare is longer

struct FixedPointCompare {
    const char* relation;
    int sub_operation;
};

// Tried in this order.
constexpr FixedPointCompare kCompares[] = {
    {"=", bytecode::ext_if_var_equal},
    {">", bytecode::ext_if_var_greater},
    {"<", bytecode::ext_if_var_less},
};

void assignmentRows(const Register& reg, TemplateBlock& block) {
    const std::string text = templateFor(reg, "{}=");
    block.push_back({.text = text,
                     .test = TemplateTest::LongerThan,
                     .length = text.size(),
                     .statement = &highByteFirstStatement,
                     .sub_operation = bytecode::ext_var_set,
                     .operand = kToTheEnd});
}

void compareRows(const Register& reg, TemplateBlock& block) {
    for (const FixedPointCompare& compare : kCompares)
        block.push_back({.text = templateFor(reg, std::string("IF{}") + compare.relation),
                         .test = TemplateTest::LongerThan,
                         .length = kShortestCompare,
                         .statement = &highByteFirstStatement,
                         .sub_operation = compare.sub_operation,
                         .operand = kBeforeThen,
                         .opens_if_block = true});
}

const BlockRowsRegistration kAssignment{FixedPointStep::Assignment, &assignmentRows};
const BlockRowsRegistration kCompare{FixedPointStep::Compare, &compareRows};

} // namespace

} // namespace compiler::variables
