// X=SQUAREX, X=NOTX, X=SWAPX and the Portuguese RAIZ and NÃO: three bytes.
#include "variables_fixture.hpp"

#include <iterator>

#include "compiler/variable_templates.hpp"

namespace {

using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;

using UnaryStatements = VariableStatements;

// Each accepted line writes three bytes: 184, then 30 for NOT, 35 for SQUARE or RAIZ, or 31 for
// SWAP, then the register index. RAIZ passes only in the forms shown, on A% and C@ and as the
// short "RAIZ@" on B@ and D@. RAIZA@, RAIZB@ and RAIZD@ fall to the plain assignment and are
// refused. NOT needs the same register on both sides and takes no parentheses.
TEST_F(UnaryStatements, KeywordsAndTheirInstructions) {
    const StatementCase cases[] = {
        {"a% = not a%", {"184", "30", "0"}},
        {"A%=N\xC3OA%", {"184", "30", "0"}},
        // upper-casing turns ã into Ã
        {"a% = n\xE3o a%", {"184", "30", "0"}},
        {"A%=SQUAREA%", {"184", "35", "0"}},
        {"A%=RAIZA%", {"184", "35", "0"}},
        {"H%=SWAPH%", {"184", "31", "7"}},
        {"C@=RAIZC@", {"184", "35", "19"}},
        {"C@=SQUAREC@", {"184", "35", "19"}},
        {"B@=RAIZ@", {"184", "35", "18"}},
        {"D@=RAIZ@", {"184", "35", "20"}},
        {"D@=N\xC3OD@", {"184", "30", "20"}},
        {"D#=SWAPD#", {"184", "31", "24"}},
        {"A#=NOTA#", {"184", "30", "21"}},
        // no such template: the plain assignment refuses them
        {"A@=RAIZA@", kRejected},
        {"B@=RAIZB@", kRejected},
        {"D@=RAIZD@", kRejected},
        {"B%=RAIZB%", kRejected},
        {"A#=N\xC3OA#", kRejected},
        {"B%=N\xC3OB%", kRejected},  // taken later by the Portuguese keyword table
        {"A%=TROCARA%", kRejected},  // likewise
        {"A%=NOTB%", kRejected},
        {"A%=NOT(A%)", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// Unlike RAIZ, the English keywords SQUARE, NOT and SWAP, each followed by the register's own
// name, are accepted on every numeric register.
TEST_F(UnaryStatements, EveryRegisterHasTheEnglishForms) {
    for (const auto& reg : testing_support::numericRegisters()) {
        const std::string r(reg.name);
        const std::string index = std::to_string(reg.index);
        expectStatement({r + "=SQUARE" + r, {"184", "35", index}});
        expectStatement({r + "=NOT" + r, {"184", "30", index}});
        expectStatement({r + "=SWAP" + r, {"184", "31", index}});
    }
}

} // namespace
