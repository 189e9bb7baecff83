// X%=X%XORn, X%=X%ANDn, X%=X%ORn: a 16-bit constant, high byte first.
#include "variables_fixture.hpp"

#include "compiler/variable_templates.hpp"

namespace {

using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;

using LogicStatements = VariableStatements;

// XOR, AND and OR are sub-operations 27, 28 and 29. The constant must lie in 0 to 65535 and is
// written high byte first, so 300 gives 1 then 44.
TEST_F(LogicStatements, OperandsHighByteFirst) {
    // A value above 255 is rounded before it is split, so 300.6 gives 301, that is 1 and 45, while
    // 5.7 stays as text in the low byte line.
    const StatementCase cases[] = {
        {"A%=A%XOR255", {"184", "27", "0", "0", "255"}},
        {"b% = b% and 65280", {"184", "28", "1", "255", "0"}},
        {"H%=H%OR1", {"184", "29", "7", "0", "1"}},
        {"C%=C%OR300", {"184", "29", "2", "1", "44"}},
        {"C%=C%AND15", {"184", "28", "2", "0", "15"}},
        {"C%=C%OR+8", {"184", "29", "2", "0", "+8"}},
        {"C%=C%XOR65535", {"184", "27", "2", "255", "255"}},
        {"A%=A%OR0", {"184", "29", "0", "0", "0"}},
        {"C%=C%AND255.4", {"184", "28", "2", "0", "255"}},
        {"C%=C%OR300.6", {"184", "29", "2", "1", "45"}},
        {"C%=C%OR5.7", {"184", "29", "2", "0", "5.7"}},
        {"A%=A%XORB%", kRejected},
        {"E%=E%AND2X", kRejected},
        {"F%=F%OR5%", kRejected},
        {"G%=G%ANDX", kRejected},
        {"H%=H%ORX", kRejected},
        {"A%=A%AND65536", kRejected},
        {"B%=B%XOR-1", kRejected},
        {"A%=A%XOR5%", kRejected},
        // the template alone has no operand; the number form refuses the line
        {"A%=A%XOR", kRejected},
        {"A%=A%AND", kRejected},
        {"A%=A%OR", kRejected},
        // no logic statement on the fixed-point registers
        {"A@=A@XOR1", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// The same operand, opposite byte orders.
TEST_F(LogicStatements, ByteOrderIsTheReverseOfAdd) {
    expectStatement({"C%=C%OR300", {"184", "29", "2", "1", "44"}});
    // Add writes the same 300 low byte first, 44 then 1.
    expectStatement({"C%=C%+300", {"184", "18", "2", "44", "1"}});
}

// Every integer register takes all three logic forms, and 65535 fills both bytes with 255.
TEST_F(LogicStatements, EveryIntegerRegister) {
    for (const auto& reg : compiler::variables::kIntegerRegisters) {
        const std::string r(reg.name);
        const std::string index = std::to_string(reg.index);
        // 300 is 1*256+44 on any register.
        expectStatement({r + "=" + r + "XOR300", {"184", "27", index, "1", "44"}});
        expectStatement({r + "=" + r + "AND7", {"184", "28", index, "0", "7"}});
        expectStatement({r + "=" + r + "OR65535", {"184", "29", index, "255", "255"}});
    }
}

} // namespace
