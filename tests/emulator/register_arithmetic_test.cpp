// Register arithmetic: add and subtract a 16-bit constant, multiply, divide
// and power by one byte; results as number text cut to the box's five
// characters; a failure leaves the register and stops on the last operand.
#include <string>
#include <vector>

#include "machine_fixture.hpp"
#include "register_case.hpp"
#include "support/comma_locale.hpp"

namespace emulator_testing {
namespace {

class RegisterArithmetic : public RegisterCaseTest {};

TEST_P(RegisterArithmetic, ChangesTheRegisterText) { runCase(); }

INSTANTIATE_TEST_SUITE_P(
    Table, RegisterArithmetic,
    ::testing::Values(
        RegisterCase{"AddLowByteFirst", "5", {184, 18, 0, 44, 1}, "305", false},
        RegisterCase{"AddDoesNotWrap", "65535", {184, 18, 0, 1, 0}, "65536", false},
        RegisterCase{"AddCutToFiveCharacters", "99999", {184, 18, 0, 1, 0}, "10000", false},
        RegisterCase{"AddKeepsFraction", "2.5", {184, 18, 0, 1, 0}, "3.5", false},
        RegisterCase{"AddZeroRewritesPlainForm", "007", {184, 18, 0, 0, 0}, "7", false},
        RegisterCase{"SubtractBelowZero", "0", {184, 19, 0, 5, 0}, "-5", false},
        RegisterCase{"SubtractCutKeepsSign", "0", {184, 19, 0, 16, 39}, "-1000", false},
        RegisterCase{"Multiply", "300", {184, 20, 0, 255}, "76500", false},
        RegisterCase{"MultiplyCut", "1000", {184, 20, 0, 200}, "20000", false},
        RegisterCase{"MultiplyByOne", "5.0", {184, 20, 0, 1}, "5", false},
        RegisterCase{"DivideIsFloating", "7", {184, 21, 0, 2}, "3.5", false},
        RegisterCase{"DivideCut", "10", {184, 21, 0, 3}, "3.333", false},
        RegisterCase{"DivideByZero", "5", {184, 21, 0, 0}, "5", true},
        RegisterCase{"ZeroByZero", "0", {184, 21, 0, 0}, "0", true},
        RegisterCase{"Power", "2", {184, 22, 0, 16}, "65536", false},
        RegisterCase{"PowerCut", "2", {184, 22, 0, 17}, "13107", false},
        RegisterCase{"PowerRoundsDownFirst", "2.9", {184, 22, 0, 2}, "4", false},
        RegisterCase{"PowerOfNegative", "-2.5", {184, 22, 0, 3}, "-27", false},
        RegisterCase{"PowerZero", "0", {184, 22, 0, 0}, "1", false},
        RegisterCase{"PowerExponentForm", "10", {184, 22, 0, 200}, "1E+20", false},
        RegisterCase{"PowerBeyondDoubles", "100", {184, 22, 0, 255}, "100", true},
        RegisterCase{"EmptyRegister", "", {184, 18, 0, 1, 0}, "", true},
        RegisterCase{"TextThatIsNoNumber", "abc", {184, 20, 0, 2}, "abc", true},
        RegisterCase{"HighByteBeyond32Bits", "1", {184, 18, 0, 0, 8388608}, "1", true}),
    caseName);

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

TEST_F(ArithmeticSteps, DivisionByZeroInRunModeReportsOnceAndStopsRunning) {
    start({184, 21, 0, 0, 250});
    machine.setIntegerRegister(0, "5");
    emulator::toggleRunMode(machine);
    ASSERT_TRUE(machine.runMode());
    emulator::runTimerTick(machine);
    emulator::runTimerTick(machine);  // run mode is off: no second step
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.integerRegister(0), "5");
    EXPECT_FALSE(machine.runMode());
    EXPECT_EQ(window().command5_caption, "Executar Direto");
}

// On a system whose numbers use a comma, a fraction one instruction writes
// still reads back whole in the next, strictly and leniently.
TEST_F(ArithmeticSteps, FractionsKeepThePointUnderACommaLocale) {
    testing_support::CommaLocale comma;
    if (!comma.available()) GTEST_SKIP() << "no locale with a decimal comma";
    start({184, 21, 0, 4,      // A% = A% / 4
           184, 20, 0, 3,      // A% = A% * 3 (strict reading)
           184, 34, 0, 100,    // A% up 100% (lenient reading)
           184, 30, 1,         // NOT B%
           250});
    machine.setIntegerRegister(0, "10");
    machine.setIntegerRegister(1, "2.5");
    const char* afterEachStep[] = {"2.5", "7.5", "15"};
    for (const char* expected : afterEachStep) {
        emulator::Executar(machine);
        EXPECT_EQ(machine.integerRegister(0), expected);
    }
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(1), "65532");
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace emulator_testing
