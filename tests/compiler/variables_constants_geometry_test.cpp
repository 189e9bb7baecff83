// The constant table and the geometry statements of fixed registers.
#include "variables_fixture.hpp"

#include "compiler/variable_templates.hpp"

namespace {

using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;

using ConstantsAndGeometry = VariableStatements;

// Each name loads A@ (index 17) through sub-operation 12, with two fixed bytes written high byte
// first, as in the number form. Blanks around "=" are removed, so "A@ = ATM" fits.
TEST_F(ConstantsAndGeometry, ConstantsOfA) {
    const StatementCase cases[] = {
        {"A@=G", {"184", "12", "17", "3", "213"}},
        {"A@=C", {"184", "12", "17", "1", "44"}},
        {"A@=CTE_G", {"184", "12", "17", "2", "155"}},
        {"A@=NA", {"184", "12", "17", "2", "90"}},
        {"A@=R", {"184", "12", "17", "3", "63"}},
        {"A@=C2", {"184", "12", "17", "3", "131"}},
        {"A@=&0", {"184", "12", "17", "3", "117"}},
        {"A@=U0", {"184", "12", "17", "0", "126"}},
        {"A@=H", {"184", "12", "17", "2", "151"}},
        {"A@=K", {"184", "12", "17", "0", "138"}},
        {"A@=QE", {"184", "12", "17", "0", "160"}},
        {"A@=ME", {"184", "12", "17", "3", "143"}},
        {"A@=MP", {"184", "12", "17", "0", "167"}},
        {"A@=MN", {"184", "12", "17", "0", "168"}},
        {"A@=MD", {"184", "12", "17", "1", "78"}},
        {"A@=A", {"184", "12", "17", "2", "17"}},
        {"A@=UB", {"184", "12", "17", "3", "159"}},
        {"A@ = ATM", {"184", "12", "17", "0", "101"}},
        {"A@=PI", {"184", "12", "17", "1", "58"}},
        {"A@=E", {"184", "12", "17", "1", "16"}},
    };
    for (const auto& c : cases) expectStatement(c);
}

// For B@, C@ and D@ (indices 18 to 20), only PI, G and E exist. The other constant names are
// refused on them, and every # register refuses even PI.
TEST_F(ConstantsAndGeometry, ConstantsOfTheOtherRegisters) {
    const StatementCase cases[] = {
        {"B@=PI", {"184", "12", "18", "1", "58"}},
        {"D@=E", {"184", "12", "20", "1", "16"}},
        {"C@=G", {"184", "12", "19", "3", "213"}},
        {"B@=C", kRejected},
        {"C@=NA", kRejected},
        {"D@=H", kRejected},
        {"A#=PI", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// HIPOT, CIRCUNF and AREA_CIRCUNF write only 184 and their sub-operation, so only the exact
// register pairs shown fit, and a swapped or different register is refused. ANG_SPEED$ works on
// each @ register and writes that register's index. Its VEL_ANG$ spelling exists for A@ only.
TEST_F(ConstantsAndGeometry, Geometry) {
    const StatementCase cases[] = {
        {"A%=HIPOT(B%,C%)", {"184", "73"}},
        {"A@=CIRCUNF(B%)", {"184", "74"}},
        {"A@=AREA_CIRCUNF(B%)", {"184", "75"}},
        {"A@=ANG_SPEED$", {"184", "102", "17"}},
        {"A@=VEL_ANG$", {"184", "102", "17"}},
        {"B@=ANG_SPEED$", {"184", "102", "18"}},
        {"C@=ANG_SPEED$", {"184", "102", "19"}},
        {"D@=ANG_SPEED$", {"184", "102", "20"}},
        {"A%=HIPOT(C%,B%)", kRejected},
        {"B%=HIPOT(B%,C%)", kRejected},
        {"A@=CIRCUNF(C%)", kRejected},
        {"B@=VEL_ANG$", kRejected},
        {"A#=ANG_SPEED$", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

} // namespace
