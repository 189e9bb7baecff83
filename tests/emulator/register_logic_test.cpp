// Register logic and percentages: XOR, AND and OR on the rounded-down value
// as integer text, the complement and the percentages as number text, cut
// to the box's five characters.
#include <string>
#include <vector>

#include "register_case.hpp"

namespace emulator_testing {
namespace {

// Each row goes through runCase: the bytes get an end byte 250 after them, A% starts at the row's
// text and one step runs, so pc lands one past the last byte on success and on that last byte on
// failure.
class RegisterLogic : public RegisterCaseTest {};

TEST_P(RegisterLogic, ChangesTheRegisterText) { runCase(); }

// Worked rows: AndOfNegativeFraction rounds -3.5 down to -4, and -4 AND 255 is 252; NOT gives
// 65535 minus the value, so 65536 becomes -1 and 2.5 becomes 65532.5, cut to 65532; PercentDownCut
// is 999 less 1%, 989.01, cut to 989.0; PercentUpCut doubles 65000 to 130000, cut to 13000.
INSTANTIATE_TEST_SUITE_P(
    Table, RegisterLogic,
    ::testing::Values(
        RegisterCase{"XorHighByteFirst", "5", {184, 27, 0, 0, 255}, "250", false},
        RegisterCase{"AndHighByteFirst", "65535", {184, 28, 0, 1, 0}, "256", false},
        RegisterCase{"Or", "1", {184, 29, 0, 0, 2}, "3", false},
        RegisterCase{"AndOfMinusOneGivesTheConstant", "-1", {184, 28, 0, 1, 44}, "300", false},
        RegisterCase{"XorOfMinusOne", "-1", {184, 27, 0, 0, 255}, "-256", false},
        RegisterCase{"OrZeroKeepsMinusOne", "-1", {184, 29, 0, 0, 0}, "-1", false},
        RegisterCase{"XorRoundsDownFirst", "3.7", {184, 27, 0, 0, 1}, "2", false},
        RegisterCase{"AndOfNegativeFraction", "-3.5", {184, 28, 0, 0, 255}, "252", false},
        RegisterCase{"XorOfEmptyFails", "", {184, 27, 0, 0, 1}, "", true},
        RegisterCase{"AndBeyond32BitsFails", "1E+20", {184, 28, 0, 0, 1}, "1E+20", true},
        RegisterCase{"NotOfZero", "0", {184, 30, 0}, "65535", false},
        RegisterCase{"NotOfAll", "65535", {184, 30, 0}, "0", false},
        RegisterCase{"NotBeyond16Bits", "65536", {184, 30, 0}, "-1", false},
        RegisterCase{"NotKeepsTheFraction", "2.5", {184, 30, 0}, "65532", false},
        RegisterCase{"NotOfTextFails", "abc", {184, 30, 0}, "abc", true},
        RegisterCase{"PercentUp", "200", {184, 34, 0, 10}, "220", false},
        RegisterCase{"PercentUpFraction", "10", {184, 34, 0, 15}, "11.5", false},
        RegisterCase{"PercentUpCut", "65000", {184, 34, 0, 100}, "13000", false},
        RegisterCase{"PercentDownToZero", "100", {184, 36, 0, 100}, "0", false},
        RegisterCase{"PercentDownFifteenDigits", "1", {184, 36, 0, 33}, "0.67", false},
        RegisterCase{"PercentDownCut", "999", {184, 36, 0, 1}, "989.0", false},
        RegisterCase{"PercentOfTextReadsLeniently", "12abc", {184, 34, 0, 0}, "12", false},
        RegisterCase{"PercentOfEmptyIsZero", "", {184, 36, 0, 50}, "0", false},
        RegisterCase{"PercentBeyondDoublesFails", "1E308", {184, 34, 0, 100}, "1E308", true}),
    caseName);

class RegisterLogicSteps : public MachineTest {};

// Because NOT is 65535 minus the value, 1234 goes to 64301 and the second NOT brings it back.
TEST_F(RegisterLogicSteps, NotTwiceGivesTheValueBack) {
    start({184, 30, 5, 184, 30, 5, 250});
    machine.setIntegerRegister(5, "1234");
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(5), "64301");
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(5), "1234");
}

// A register byte of another kind consumes only itself: the constant runs
// next, except for NOT, which has none.
TEST_F(RegisterLogicSteps, RegisterByteOutsideItsRangeLeavesTheOperandsToRun) {
    // Register byte 17 is no integer register: the step takes only 184, 27 and 17, and pc 4 points
    // at the constant's high byte, 30, as the next byte to run.
    start({184, 27, 17, 30, 0, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 4);
    // A new program in the same machine: NOT with register byte 8 leaves pc on the end byte, since
    // no constant follows it.
    writeProgram({184, 30, 8, 250});
    emulator::reloadProgram(machine);
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 4);
    // Neither step wrote any integer register.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(machine.integerRegister(k), "0");
}

} // namespace
} // namespace emulator_testing
