// X=X+p% and X=X-p%: one value byte, the percentage in the register's unit.
#include "variables_fixture.hpp"

#include "compiler/compile_context.hpp"

namespace {

using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;

using PercentStatements = VariableStatements;

TEST_F(PercentStatements, IntegerRegisters) {
    const StatementCase cases[] = {
        {"A%=A%+50%", {"184", "34", "0", "50"}},
        {"a% = a% + 50 %", {"184", "34", "0", "50"}},
        {"b% = b% - 100 %", {"184", "36", "1", "100"}},
        {"G%=G%+0%", {"184", "34", "6", "0"}},
        {"E%=E%+2.5%", {"184", "34", "4", "2.5"}},
        {"E%=E%+0.5%", {"184", "34", "4", ".5"}},
        {"E%=E%+1E2%", {"184", "34", "4", "100"}},
        {"D%=D%+050%", {"184", "34", "3", "50"}},
        {"G%=G%+101%", kRejected},
        {"G%=G%+-1%", kRejected},
        {"G%=G%+100.5%", kRejected},
        {"A%=A%+B%", kRejected},
        // seven characters: no percent statement, and "%" is no number to add
        {"B%=B%+%", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

TEST_F(PercentStatements, FixedPointRegisters) {
    const StatementCase cases[] = {
        {"A@=A@+2%", {"184", "34", "17", "200"}},
        {"A#=A#-2.5%", {"184", "36", "21", "25"}},
        {"D#=D#-1%", {"184", "36", "24", "10"}},
        {"B@=B@+0.125%", {"184", "34", "18", "12.5"}},
        {"C@=C@-2.55%", {"184", "36", "19", "255"}},
        {"B#=B#+25.5%", {"184", "34", "22", "255"}},
        // a scaled value outside the byte is refused
        {"A@=A@+2.56%", kRejected},
        {"B#=B#+25.6%", kRejected},
        {"A@=A@+-1%", kRejected},
        {"D@=D@+X%", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

TEST_F(PercentStatements, ScaledOverflowEndsTheCompile) {
    expectCompileEnds("A@=A@+1E307%");
}

// The percent form is tried before add and subtract of the same register.
TEST_F(PercentStatements, TakesItsLinesBeforeAddAndSubtract) {
    expectStatement({"B%=B%+10%", {"184", "34", "1", "10"}});
    expectStatement({"B%=B%+10", {"184", "18", "1", "10", "0"}});
    expectStatement({"C#=C#-3%", {"184", "36", "23", "30"}});
    expectStatement({"C#=C#-3", {"184", "19", "23", "30", "0"}});
}

} // namespace
