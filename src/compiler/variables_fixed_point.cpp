// X=v and IF X=v THEN, IF X>v THEN, IF X<v THEN on the fixed-point registers
// A@ to D@ (hundredths) and A# to D# (tenths): the constant is scaled by the
// compiler and written high byte first. The compares have no Portuguese form.
#include "compiler/bytecode.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

constexpr OperandCut kBeforeThen{6, 4};           // behind IFX@=, before THEN (never read)
constexpr std::size_t kShortestCompare = 8;       // a compare is longer

void assignmentRows(const Register& reg, TemplateBlock& block) {
    appendOperandToTheEndRows(reg, block, kConstantAssignment, &highByteFirstStatement);
}

void compareRows(const Register& reg, TemplateBlock& block) {
    for (const StatementForm& compare : kCompareRelations)
        block.push_back({.text = templateFor(reg, std::string("IF{}") + compare.pattern),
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
