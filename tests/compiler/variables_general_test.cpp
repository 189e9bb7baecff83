// GENERAL with the integer registers, and the element table of A%, B%, C%.
#include "variables_fixture.hpp"

#include "compiler/variable_templates.hpp"

namespace {

using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;

using AccumulatorStatements = VariableStatements;

// GENERAL is loaded with sub-operation 92 and stored into a register with 93, and it is combined
// with +, -, * and / as 94 to 97. The single byte after that is the register index, from A% at 0
// to H% at 7.
TEST_F(AccumulatorStatements, LoadStoreAndArithmetic) {
    const StatementCase cases[] = {
        {"GENERAL=A%", {"184", "92", "0"}},
        {"GENERAL=H%", {"184", "92", "7"}},
        {"H%=GENERAL", {"184", "93", "7"}},
        // refused first by A%'s number form, which leaves nothing behind
        {"A%=GENERAL", {"184", "93", "0"}},
        {"B%=GENERAL", {"184", "93", "1"}},
        {"GENERAL=GENERAL-B%", {"184", "95", "1"}},
        {"GENERAL=GENERAL*G%", {"184", "96", "6"}},
        {"GENERAL=GENERAL/E%", {"184", "97", "4"}},
        {"general = general + c%", {"184", "94", "2"}},
        {"GENERAL=5", kRejected},
        {"GENERAL=GENERAL+5", kRejected},
        {"GENERAL=A%+B%", kRejected},
        {"GENERAL=A#", kRejected},
        {"GENERAL=GENERAL^A%", kRejected},
        {"GENERAL=I%", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// Only A%, B% and C% take the element table forms, and only with H. Each is written as an
// assignment (12) of the two-byte value the table gives.
TEST_F(AccumulatorStatements, ElementTable) {
    const StatementCase cases[] = {
        {"A%=Z(H)", {"184", "12", "0", "0", "1"}},
        {"A%=MASS(H)", {"184", "12", "0", "0", "1"}},
        {"A%=ELET(H)", {"184", "12", "0", "0", "0"}},
        {"B%=Z(H)", {"184", "12", "1", "0", "1"}},
        {"b% = mass(h)", {"184", "12", "1", "0", "1"}},
        {"C%=ELET(H)", {"184", "12", "2", "0", "0"}},
        {"D%=Z(H)", kRejected},
        {"E%=MASS(H)", kRejected},
        {"A%=Z(HE)", kRejected},
    };
    // D% and E% have no table form, and Z(HE) is refused, so those lines leave nothing behind.
    for (const auto& c : cases) expectStatement(c);
}

// Each integer register is run through all six forms, with the text built by templateFor from the
// register and the pattern.
TEST_F(AccumulatorStatements, EveryRegisterInEveryForm) {
    const struct {
        const char* pattern;
        const char* sub_operation;
    } forms[] = {
        {"GENERAL={}", "92"},         {"{}=GENERAL", "93"},         {"GENERAL=GENERAL+{}", "94"},
        {"GENERAL=GENERAL-{}", "95"}, {"GENERAL=GENERAL*{}", "96"}, {"GENERAL=GENERAL/{}", "97"},
    };
    // Every pair of register and form must compile to the lead byte, the form's sub-operation and
    // the register index.
    for (const auto& reg : compiler::variables::kIntegerRegisters)
        for (const auto& form : forms)
            expectStatement({compiler::variables::templateFor(reg, form.pattern),
                             {"184", form.sub_operation, std::to_string(reg.index)}});
}

} // namespace
