// X=X+n and X=X-n on integer and fixed-point registers: operand low byte
// first, fixed-point operands in hundredths or tenths.
#include "variables_fixture.hpp"

#include <iterator>

#include "compiler/compile_context.hpp"
#include "compiler/variable_templates.hpp"

namespace {

using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;

using AddSubtract = VariableStatements;

// Each case lists the bytes written: 184, then 18 for add or 19 for subtract, the register index,
// and then the operand low byte first. For example, 300 is 1*256+44, so the bytes are 44 and then
// 1.
TEST_F(AddSubtract, IntegerRegisters) {
    // An operand of 255 or less keeps its typed text, as "+5", "5.7" and "007" show. A larger one
    // is rounded with halves to even: 300.5 gives 300 (44, 1), 300.6 gives 301 (45, 1) and 255.5
    // gives 256 (0, 1). A result past 65535, such as 65535.5, is refused.
    const StatementCase cases[] = {
        {"b% = b% + 300", {"184", "18", "1", "44", "1"}},
        {"B%=B%+3", {"184", "18", "1", "3", "0"}},
        {"h% = h% - 5", {"184", "19", "7", "5", "0"}},
        {"C%=C%-300", {"184", "19", "2", "44", "1"}},
        {"C%=C%-+5", {"184", "19", "2", "+5", "0"}},
        {"C%=C%-300.6", {"184", "19", "2", "45", "1"}},
        {"A%=A%+255", {"184", "18", "0", "255", "0"}},
        {"A%=A%+256", {"184", "18", "0", "0", "1"}},
        {"A%=A%+0", {"184", "18", "0", "0", "0"}},
        {"H%=H%+65535", {"184", "18", "7", "255", "255"}},
        {"C%=C%-5.7", {"184", "19", "2", "5.7", "0"}},
        {"C%=C%+255.4", {"184", "18", "2", "255", "0"}},
        {"C%=C%+255.5", {"184", "18", "2", "0", "1"}},
        {"B%=B%+1E3", {"184", "18", "1", "232", "3"}},
        {"D%=D%-007", {"184", "19", "3", "007", "0"}},
        {"B%=B%-300.5", {"184", "19", "1", "44", "1"}},
        {"A%=A%+65536", kRejected},
        {"B%=B%--1", kRejected},
        {"C%=C%+65535.5", kRejected},
        {"A%=A%+B", kRejected},
        {"E%=E%-2X", kRejected},
        {"G%=G%+X", kRejected},
        {"H%=H%-X", kRejected},
        {"B%=B%+10)", kRejected},
        {"B%=B%+1+1", kRejected},
        {"B%=B%+C%", kRejected},
        {"B%=B%-0.5", {"184", "19", "1", "0.5", "0"}},
        // the template alone has no operand: the number form refuses it
        {"A%=A%+", kRejected},
        // a line ending in % is the percent statement, tried first
        {"B%=B%+10%", {"184", "34", "1", "10"}},
        // too short to be a percent statement: "%" is no number
        {"B%=B%+%", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// The @ registers scale the operand by 100 and the # registers by 10 before it is split into
// bytes. A@+3 becomes 300 (44, 1) and D#-3 becomes 30 (30, 0). A@ has index 17 and D# has index
// 24.
TEST_F(AddSubtract, FixedPointRegisters) {
    // A scaled value of 255 or less is written as its scaled text: 0.123 on A@ becomes "12.3" and
    // 0.05 on B# becomes ".5". The scaled value must stay within 0..65535, so 655.36 on A@ (65536)
    // and 6553.6 on A# are refused.
    const StatementCase cases[] = {
        {"A@=A@+1.5", {"184", "18", "17", "150", "0"}},
        {"a@ = a@ + 1.15", {"184", "18", "17", "115", "0"}},
        {"A@=A@+0.123", {"184", "18", "17", "12.3", "0"}},
        {"A@=A@+3", {"184", "18", "17", "44", "1"}},
        {"A@=A@+2.56", {"184", "18", "17", "0", "1"}},
        {"A@=A@+655.35", {"184", "18", "17", "255", "255"}},
        {"A@=A@+0.29", {"184", "18", "17", "29", "0"}},
        {"D@=D@-3", {"184", "19", "20", "44", "1"}},
        {"D#=D#-3", {"184", "19", "24", "30", "0"}},
        {"B#=B#-2.5", {"184", "19", "22", "25", "0"}},
        {"B#=B#+0.05", {"184", "18", "22", ".5", "0"}},
        {"C#=C#+6553.5", {"184", "18", "23", "255", "255"}},
        {"B@=B@+1", {"184", "18", "18", "100", "0"}},
        {"C@=C@-1", {"184", "19", "19", "100", "0"}},
        {"A#=A#+1", {"184", "18", "21", "10", "0"}},
        {"A@=A@+.5", {"184", "18", "17", "50", "0"}},
        {"A@=A@+2.55", {"184", "18", "17", "255", "0"}},
        {"A@=A@+0", {"184", "18", "17", "0", "0"}},
        {"A#=A#+0.01", {"184", "18", "21", ".1", "0"}},
        {"D@=D@+PI", kRejected},
        {"A@=A@+B%", kRejected},
        // scaled outside the 16-bit operand
        {"A@=A@+-2", kRejected},
        {"A@=A@+700", kRejected},
        {"A@=A@+655.36", kRejected},
        {"A#=A#+6553.6", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// An operand whose scaled value is this large ends the whole compile instead of leaving the line
// rejected.
TEST_F(AddSubtract, ScaledOverflowEndsTheCompile) {
    expectCompileEnds("A@=A@+1E307");
}

// Sixteen registers, two statements each; only the index and the scale differ.
TEST_F(AddSubtract, EveryRegisterAddsAndSubtracts) {
    for (const auto& reg : testing_support::numericRegisters()) {
        const std::string r(reg.name);
        const std::string index = std::to_string(reg.index);
        // 3 carries 3, 300 or 30 in the register's scale
        const std::string low = reg.scale == 100 ? "44" : reg.scale == 10 ? "30" : "3";
        const std::string high = reg.scale == 100 ? "1" : "0";
        expectStatement({r + "=" + r + "+3", {"184", "18", index, low, high}});
        expectStatement({r + "=" + r + "-3", {"184", "19", index, low, high}});
        // Z is no number, and 70000 is past 65535 even before scaling, so every register refuses
        // both lines.
        expectStatement({r + "=" + r + "+Z", kRejected});
        expectStatement({r + "=" + r + "-70000", kRejected});
    }
}

} // namespace
