// GENERAL: load and store copy texts unchanged (a register keeps five
// characters), the arithmetic reads both sides leniently and writes number
// text; a failure leaves GENERAL as it was.
#include <string>
#include <vector>

#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

// One row describes a single 184 s 0 instruction on register byte 0: GENERAL and A% before and
// after it, and whether it shows a message.
struct AccumulatorCase {
    const char* name;
    const char* general;   // GENERAL before
    const char* a;         // A% before
    // The rows below use 92 load, 93 store, 94 add, 95 GENERAL minus the register, 96 multiply and
    // 97 divide.
    int sub_operation;     // 184 s 0
    const char* general_after;
    const char* a_after;
    bool fails;
};

class Accumulator : public MachineTest, public ::testing::WithParamInterface<AccumulatorCase> {};

TEST_P(Accumulator, ChangesOneBox) {
    const AccumulatorCase& c = GetParam();
    // Program positions count from 1, so a success leaves pc at 4, past the bytes 184, s and 0.
    start({184, c.sub_operation, 0, 250});
    machine.frmvariaveis().general.set(c.general);
    machine.setIntegerRegister(0, c.a);
    emulator::Executar(machine);
    EXPECT_EQ(machine.frmvariaveis().general.text(), c.general_after);
    EXPECT_EQ(machine.integerRegister(0), c.a_after);
    EXPECT_EQ(messages.shown.size(), c.fails ? 1U : 0U);
    EXPECT_EQ(machine.pc, c.fails ? 3 : 4);  // a failure executes the register byte next
}

// In these rows 2 / 7 prints fifteen significant digits, 0.285714285714286. "12abc" reads as 12,
// so 1 + 12 = 13. 1E308 × 10 overflows a double and fails. A store keeps the first five
// characters, so "4294836225" becomes "42948", and "-12345" becomes "-1234" because the sign
// counts as one of the five.
INSTANTIATE_TEST_SUITE_P(
    Table, Accumulator,
    ::testing::Values(
        AccumulatorCase{"Add", "2", "7", 94, "9", "7", false},
        AccumulatorCase{"SubtractRegisterFromGeneral", "2", "7", 95, "-5", "7", false},
        AccumulatorCase{"Multiply", "2", "7", 96, "14", "7", false},
        AccumulatorCase{"DivideFifteenDigits", "2", "7", 97, "0.285714285714286", "7", false},
        AccumulatorCase{"DivideWithFraction", "7", "2", 97, "3.5", "2", false},
        AccumulatorCase{"DivideWhole", "6", "2", 97, "3", "2", false},
        AccumulatorCase{"TrailingLettersReadAsTheNumber", "1", "12abc", 94, "13", "12abc", false},
        AccumulatorCase{"EmptyReadsZero", "", "", 94, "0", "", false},
        AccumulatorCase{"DivideByZero", "10", "0", 97, "10", "0", true},
        AccumulatorCase{"DivideByEmpty", "10", "", 97, "10", "", true},
        AccumulatorCase{"ZeroByZero", "0", "0", 97, "0", "0", true},
        AccumulatorCase{"BeyondDoubles", "1E308", "10", 96, "1E308", "10", true},
        AccumulatorCase{"LoadCopiesAnyText", "5", "abc", 92, "abc", "abc", false},
        AccumulatorCase{"StoreCutsToFive", "4294836225", "0", 93, "4294836225", "42948", false},
        AccumulatorCase{"StoreKeepsAFraction", "3.5", "0", 93, "3.5", "3.5", false},
        AccumulatorCase{"StoreKeepsTheSign", "-12345", "0", 93, "-12345", "-1234", false},
        AccumulatorCase{"StoreCopiesEmpty", "", "7", 93, "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

class AccumulatorSteps : public MachineTest {};

// Each multiply reuses GENERAL. 65535² is 4294836225, and times 65535 again is 281462092005375,
// which has fifteen digits. The third product passes fifteen digits and is written as
// 1.84456181995723E+19, while A% stays 65535.
TEST_F(AccumulatorSteps, RepeatedProductsGoToExponentForm) {
    start({184, 96, 0, 184, 96, 0, 184, 96, 0, 250});
    machine.frmvariaveis().general.set("65535");
    machine.setIntegerRegister(0, "65535");
    const std::vector<std::string> expected = {"4294836225", "281462092005375", "1.84456181995723E+19"};
    for (const std::string& text : expected) {
        emulator::Executar(machine);
        EXPECT_EQ(machine.frmvariaveis().general.text(), text);
    }
}

// Register bytes 8 and 17 name no integer register. Each instruction still consumes three bytes,
// so two steps end at 7 with GENERAL unchanged and no message.
TEST_F(AccumulatorSteps, RegisterByteOutsideItsRangeChangesNothingAndTakesThreeBytes) {
    start({184, 94, 8, 184, 97, 17, 250});
    machine.frmvariaveis().general.set("7");
    emulator::Executar(machine);
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 7);
    EXPECT_EQ(machine.frmvariaveis().general.text(), "7");
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace emulator_testing
