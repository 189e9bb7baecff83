// Register arithmetic: add and subtract a 16-bit constant, multiply, divide
// and power by one byte; results as number text cut to the box's five
// characters; a failure leaves the register and stops on the last operand.
#include <string>
#include <vector>

#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

struct ArithmeticCase {
    const char* name;
    const char* before;        // A%'s text before the step
    std::vector<int> bytes;    // the instruction, from 184 on
    const char* after;         // A%'s text after it
    bool fails;
};

class RegisterArithmetic : public MachineTest, public ::testing::WithParamInterface<ArithmeticCase> {};

TEST_P(RegisterArithmetic, ChangesTheRegisterText) {
    const ArithmeticCase& c = GetParam();
    std::vector<int> program = c.bytes;
    program.push_back(250);
    start(program);
    machine.setIntegerRegister(0, c.before);
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(0), c.after);
    const int lastByte = static_cast<int>(c.bytes.size());  // index of the instruction's last byte
    if (c.fails) {
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
        EXPECT_EQ(machine.pc, lastByte);
    } else {
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(machine.pc, lastByte + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegisterArithmetic,
    ::testing::Values(
        ArithmeticCase{"AddLowByteFirst", "5", {184, 18, 0, 44, 1}, "305", false},
        ArithmeticCase{"AddDoesNotWrap", "65535", {184, 18, 0, 1, 0}, "65536", false},
        ArithmeticCase{"AddCutToFiveCharacters", "99999", {184, 18, 0, 1, 0}, "10000", false},
        ArithmeticCase{"AddKeepsFraction", "2.5", {184, 18, 0, 1, 0}, "3.5", false},
        ArithmeticCase{"AddZeroRewritesPlainForm", "007", {184, 18, 0, 0, 0}, "7", false},
        ArithmeticCase{"SubtractBelowZero", "0", {184, 19, 0, 5, 0}, "-5", false},
        ArithmeticCase{"SubtractCutKeepsSign", "0", {184, 19, 0, 16, 39}, "-1000", false},
        ArithmeticCase{"Multiply", "300", {184, 20, 0, 255}, "76500", false},
        ArithmeticCase{"MultiplyCut", "1000", {184, 20, 0, 200}, "20000", false},
        ArithmeticCase{"MultiplyByOne", "5.0", {184, 20, 0, 1}, "5", false},
        ArithmeticCase{"DivideIsFloating", "7", {184, 21, 0, 2}, "3.5", false},
        ArithmeticCase{"DivideCut", "10", {184, 21, 0, 3}, "3.333", false},
        ArithmeticCase{"DivideByZero", "5", {184, 21, 0, 0}, "5", true},
        ArithmeticCase{"ZeroByZero", "0", {184, 21, 0, 0}, "0", true},
        ArithmeticCase{"Power", "2", {184, 22, 0, 16}, "65536", false},
        ArithmeticCase{"PowerCut", "2", {184, 22, 0, 17}, "13107", false},
        ArithmeticCase{"PowerRoundsDownFirst", "2.9", {184, 22, 0, 2}, "4", false},
        ArithmeticCase{"PowerOfNegative", "-2.5", {184, 22, 0, 3}, "-27", false},
        ArithmeticCase{"PowerZero", "0", {184, 22, 0, 0}, "1", false},
        ArithmeticCase{"PowerExponentForm", "10", {184, 22, 0, 200}, "1E+20", false},
        ArithmeticCase{"PowerBeyondDoubles", "100", {184, 22, 0, 255}, "100", true},
        ArithmeticCase{"EmptyRegister", "", {184, 18, 0, 1, 0}, "", true},
        ArithmeticCase{"TextThatIsNoNumber", "abc", {184, 20, 0, 2}, "abc", true},
        ArithmeticCase{"HighByteBeyond32Bits", "1", {184, 18, 0, 0, 8388608}, "1", true}),
    [](const auto& info) { return std::string(info.param.name); });

class ArithmeticSteps : public MachineTest {};

TEST_F(ArithmeticSteps, ReadTheRegisterFreshAtEveryStep) {
    start({184, 21, 3, 4, 184, 20, 3, 2, 250});
    machine.setIntegerRegister(3, "6");
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(3), "1.5");
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(3), "3");
    EXPECT_EQ(machine.integerRegister(0), "0");  // only D% changed
}

TEST_F(ArithmeticSteps, RegisterByteOutsideItsRangeLeavesTheOperandsToRun) {
    start({184, 20, 8, 30, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 4);  // the register byte consumed, the constant next
    for (int k = 0; k < 8; ++k) EXPECT_EQ(machine.integerRegister(k), "0");
    emulator::Executar(machine);  // the constant 30 runs as the restart
    EXPECT_EQ(machine.pc, 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ArithmeticSteps, AfterTheVariableWindowClosesTheRegisterReadsZeroAgain) {
    start({184, 18, 0, 7, 0, 184, 18, 0, 7, 0, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(0), "7");
    emulator::closeVariablesWindow(machine);
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(0), "7");
    EXPECT_FALSE(machine.variables_window.isVisible());
}

} // namespace
} // namespace emulator_testing
