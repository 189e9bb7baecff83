// X=v and IF X=v / X>v / X<v THEN on the fixed-point registers: the constant
// in hundredths or tenths, high byte first, refused when it does not fit.
#include "variables_fixture.hpp"

#include "compiler/compile_context.hpp"
#include "compiler/variable_templates.hpp"

namespace {

using testing_support::kOpensBlock;
using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;

using FixedPointStatements = VariableStatements;

// Each constant is scaled to hundredths on the @ registers and to tenths on the # registers, so
// A@=8.2 gives 820, which is 3*256+52, and A@=1E2 gives 10000, which is 39*256+16.
TEST_F(FixedPointStatements, Assignment) {
    // A scaled value above 255 is rounded before it is split, so C@=2.567 gives 256.7, then 257,
    // written as 1 and 1. At or below 255 the low byte line keeps the scaled text, as .5 for
    // B#=0.05.
    const StatementCase cases[] = {
        {"A@=1.5", {"184", "12", "17", "0", "150"}},
        {"a@ = 1.15", {"184", "12", "17", "0", "115"}},
        {"A@=0", {"184", "12", "17", "0", "0"}},
        {"D@=655.35", {"184", "12", "20", "255", "255"}},
        {"A#=6553.5", {"184", "12", "21", "255", "255"}},
        {"B#=25.5", {"184", "12", "22", "0", "255"}},
        {"B#=25.6", {"184", "12", "22", "1", "0"}},
        {"C@=2.56", {"184", "12", "19", "1", "0"}},
        {"A@=8.2", {"184", "12", "17", "3", "52"}},
        {"A@=1E2", {"184", "12", "17", "39", "16"}},
        {"A@=3", {"184", "12", "17", "1", "44"}},
        {"C@=2.567", {"184", "12", "19", "1", "1"}},
        {"B#=0.05", {"184", "12", "22", "0", ".5"}},
        // outside 0 to 65535 once scaled: refused instead of written
        {"A@=-1", kRejected},
        {"A@=700", kRejected},
        {"A@=655.36", kRejected},
        {"A#=6553.6", kRejected},
        {"A@=B@", kRejected},
        {"D#=PI", kRejected},
        {"A@=", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// Sub-operation 13 is =, 16 is > and 17 is <, and the constant takes the same scaling and byte
// order as in the assignment.
TEST_F(FixedPointStatements, Compares) {
    const StatementCase cases[] = {
        {"IFA@=5THEN", {"184", "13", "17", "1", "244"}},
        {"if b@ > 1 then", {"184", "16", "18", "0", "100"}},
        {"IFD#<12.3THEN", {"184", "17", "24", "0", "123"}},
        {"IFC@<0.57THEN", {"184", "17", "19", "0", "57"}},
        {"IFA@=1.234THEN", {"184", "13", "17", "0", "123.4"}},
        // the last four characters are dropped unseen
        {"IFC#=2XXXX", {"184", "13", "23", "0", "20"}},
    };
    // An accepted compare must raise if_balance by one, since it opens a block that a later ENDIF
    // closes.
    for (const auto& c : cases) expectStatement(c, kOpensBlock);
    const StatementCase refused[] = {
        {"IFA@=THEN", kRejected},
        {"IFA@>=5THEN", kRejected},
        {"IFA@<>5THEN", kRejected},
        {"IFA@=5THENB@=1", kRejected},
        {"IFA#<-2THEN", kRejected},
        {"IFA@>700THEN", kRejected},
        // no Portuguese form
        {"SE A@=5 ENT\xC3O", kRejected},
    };
    // Refused compares must leave if_balance where it was.
    for (const auto& c : refused) expectStatement(c);
}

// Every other statement of the register is tried before its assignment.
TEST_F(FixedPointStatements, AssignmentComesLast) {
    // Each line is claimed by its own form rather than by the assignment: here the add form (18)
    // writes its operand low byte first, 100 then 0.
    expectStatement({"A@=A@+1", {"184", "18", "17", "100", "0"}});
    expectStatement({"B#=B#*2", {"184", "20", "22", "20"}});
    expectStatement({"C@=SWAPC@", {"184", "31", "19"}});
}

TEST_F(FixedPointStatements, ScaledOverflowEndsTheCompile) {
    // 1E307 scaled by 100 goes beyond double precision, so the compile throws and nothing is
    // written.
    expectCompileEnds("A@=1E307");
}

TEST_F(FixedPointStatements, EveryRegister) {
    for (const auto& reg : compiler::variables::kFixedPointRegisters) {
        const std::string r(reg.name);
        const std::string index = std::to_string(reg.index);
        // 3 is 300 hundredths or 30 tenths
        const std::vector<std::string> value =
            reg.scale == 100 ? std::vector<std::string>{"1", "44"} : std::vector<std::string>{"0", "30"};
        // Each register must take the assignment and all three compares with the same index and
        // the same two value bytes.
        expectStatement({r + "=3", {"184", "12", index, value[0], value[1]}});
        expectStatement({"IF" + r + "=3THEN", {"184", "13", index, value[0], value[1]}}, kOpensBlock);
        expectStatement({"IF" + r + ">3THEN", {"184", "16", index, value[0], value[1]}}, kOpensBlock);
        expectStatement({"IF" + r + "<3THEN", {"184", "17", index, value[0], value[1]}}, kOpensBlock);
    }
}

} // namespace
