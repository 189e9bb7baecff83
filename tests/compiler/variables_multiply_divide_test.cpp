// X=X*n, X=X/n, X=X^n: one operand byte, scaled on the fixed-point
// registers except the exponent of A@ and A#.
#include "variables_fixture.hpp"

#include <iterator>

#include "compiler/compile_context.hpp"
#include "compiler/variable_templates.hpp"

namespace {

using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;

using MultiplyDividePower = VariableStatements;

// Integer registers take the operand unscaled: 184, then 20 for *, 21 for / or 22 for ^, then the
// register index and the operand as number text. So "04" becomes "4" and "1E1" becomes "10", while
// "2.5" keeps its fraction. An operand above 255, a negative one, or one that is not a plain
// number is refused.
TEST_F(MultiplyDividePower, IntegerRegisters) {
    const StatementCase cases[] = {
        {"B%=B%*3", {"184", "20", "1", "3"}},
        {"h% = h% / 5", {"184", "21", "7", "5"}},
        {"C%=C%/4", {"184", "21", "2", "4"}},
        {"C%=C%/04", {"184", "21", "2", "4"}},
        {"C%=C%/1E1", {"184", "21", "2", "10"}},
        {"C%=C%/2.5", {"184", "21", "2", "2.5"}},
        {"A%=A%*255", {"184", "20", "0", "255"}},
        {"A%=A%*0", {"184", "20", "0", "0"}},
        {"E%=E%^2", {"184", "22", "4", "2"}},
        // a zero divisor is the controller's to report
        {"D%=D%/0", {"184", "21", "3", "0"}},
        {"A%=A%*256", kRejected},
        {"B%=B%/-1", kRejected},
        {"C%=C%^255.5", kRejected},
        {"G%=G%*X", kRejected},
        {"A%=A%*B%", kRejected},
        {"E%=E%^2X", kRejected},
        {"A%=A%*", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// The operand is multiplied by the register's scale before the byte check. 0.29 on A@ gives 29 and
// 2.5 on A# gives 25, while 0.15 on A# gives 1.5, which is kept as text. 3 on A@ gives 300 and
// D#*25.6 gives 256, and both are refused.
TEST_F(MultiplyDividePower, FixedPointRegisters) {
    const StatementCase cases[] = {
        {"A@=A@*0.29", {"184", "20", "17", "29"}},
        {"A@=A@*2", {"184", "20", "17", "200"}},
        {"A@=A@/0.5", {"184", "21", "17", "50"}},
        {"A@=A@*2.55", {"184", "20", "17", "255"}},
        {"A@=A@*1.5", {"184", "20", "17", "150"}},
        {"A#=A#/2.5", {"184", "21", "21", "25"}},
        {"A#=A#*0.15", {"184", "20", "21", "1.5"}},
        // the exponent of A@ and A# is not scaled, that of the others is
        {"A@=A@^2", {"184", "22", "17", "2"}},
        {"B@=B@^2", {"184", "22", "18", "200"}},
        {"A#=A#^2", {"184", "22", "21", "2"}},
        {"C#=C#^2", {"184", "22", "23", "20"}},
        {"B@=B@^0", {"184", "22", "18", "0"}},
        {"A@=A@^255", {"184", "22", "17", "255"}},
        // a scaled operand outside the byte is refused
        {"A@=A@*3", kRejected},
        {"B@=B@^3", kRejected},
        {"A@=A@/-2", kRejected},
        {"A@=A@^256", kRejected},
        {"D#=D#*25.6", kRejected},
        {"A@=A@*PI", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// 1E307 times the scale of 100 goes beyond the double range, so the whole compile ends instead of
// the line being refused.
TEST_F(MultiplyDividePower, ScaledOverflowEndsTheCompile) {
    expectCompileEnds("A@=A@*1E307");
}

// For every numeric register the operand 2 is scaled by its scale field, the same three operations
// accept it, and a letter operand is refused.
TEST_F(MultiplyDividePower, EveryRegister) {
    for (const auto& reg : testing_support::numericRegisters()) {
        const std::string r(reg.name);
        const std::string index = std::to_string(reg.index);
        // 2 carries 2, 200 or 20 in the register's unit
        const std::string scaled = reg.scale == 100 ? "200" : reg.scale == 10 ? "20" : "2";
        // Only A@ and A# keep the unscaled exponent, which matches B@^2 giving 200 and C#^2 giving
        // 20 in the table above.
        const bool unscaledPower = r == "A@" || r == "A#";
        expectStatement({r + "=" + r + "*2", {"184", "20", index, scaled}});
        expectStatement({r + "=" + r + "/2", {"184", "21", index, scaled}});
        expectStatement({r + "=" + r + "^2", {"184", "22", index, unscaledPower ? "2" : scaled}});
        expectStatement({r + "=" + r + "*Z", kRejected});
    }
}

} // namespace
