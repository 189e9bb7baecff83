// Counted loops, CASE lines, lists of inputs, the received character, the
// display and the serial transmission, compiled from source by the real
// compiler and stepped in the emulator.
#include <string>

#include "compiled_program_fixture.hpp"

namespace emulator_testing {
namespace {

// A%, B% and C% are integer registers 0, 1 and 2 and start at zero here. The literal count runs
// A%=A%+1 three times, giving 3. REPITA takes its count from B%=2, so C% gains 5 twice, giving 10.
TEST_F(CompiledProgram, RepeatRunsItsBodyTheCountedNumberOfTimes) {
    compileAndOpen("REPEAT(3)\r\n  A%=A%+1\r\nLOOP FOR REPEAT\r\nB%=2\r\nREPITA(B%)\r\n  C%=C%+5\r\nLOOP FOR REPEAT\r\nEND\r\n");
    ASSERT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(0), "3");
    EXPECT_EQ(machine.integerRegister(2), "10");
}

TEST_F(CompiledProgram, CaseLinesSelectTheirBody) {
    const std::string program =
        "SELECT CASE A%\r\n"
        "CASE 300\r\n  B%=1\r\n  BREAK\r\n"
        "CASE 5\r\n  B%=2\r\n  BREAK\r\n"
        "ELSE SELECT\r\n  B%=3\r\n  BREAK\r\n"
        "END SELECT\r\nEND\r\n";
    // The program is compiled again for each value of A%. 300 and 5 match their CASE lines, and 7
    // matches none, so it falls to ELSE SELECT.
    for (const auto& [value, chosen] : {std::pair{"300", "1"}, std::pair{"5", "2"}, std::pair{"7", "3"}}) {
        SCOPED_TRACE(value);
        compileAndOpen(std::string("A%=") + value + "\r\n" + program);
        ASSERT_GT(runToEnd(), 0);
        EXPECT_EQ(machine.integerRegister(1), chosen);
    }
}

TEST_F(CompiledProgram, ListOfInputsOpensItsBlockWhenEveryItemHolds) {
    const std::string program = "IF AND WITH SWITCH(1), NOT SWITCH(3), THEN\r\n  B%=7\r\nELSE\r\n  B%=8\r\nEND IF\r\nEND\r\n";
    compileAndOpen(program);
    // SWITCH(n) reads entrada[n-1]. Input 1 on and input 3 off make both items hold, so B% gets 7.
    window().entrada[0] = 1;
    ASSERT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(1), "7");

    compileAndOpen(program);
    // Turning input 3 on breaks NOT SWITCH(3), so the ELSE branch gives 8.
    window().entrada[0] = 1;
    window().entrada[2] = 1;
    ASSERT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(1), "8");
}

TEST_F(CompiledProgram, ReceivedCharacterTextsAndTransmissionReachTheirBoxes) {
    compileAndOpen("IF RXDATA$='a' THEN\r\n  DISP(1)(Hello World)\r\nEND IF\r\nTXDATA(Hi there)\r\nEND\r\n");
    window().txtRecepcao.set("a");
    ASSERT_GT(runToEnd(), 0);
    EXPECT_EQ(window().txtDisplay1, "Hello World");
    EXPECT_EQ(window().txtTxData, "Hi there");
}

TEST_F(CompiledProgram, AnotherReceivedCharacterSkipsTheBlock) {
    // 72 and 105 are the ASCII codes of H and i, and the trailing comma adds nothing to the sent
    // text.
    compileAndOpen("IF RXDATA$='a' THEN\r\n  DISP(1)(Hello World)\r\nEND IF\r\nTXDATA_ASC(72,105,)\r\nEND\r\n");
    window().txtRecepcao.set("b");
    ASSERT_GT(runToEnd(), 0);
    EXPECT_EQ(window().txtDisplay1, "");
    EXPECT_EQ(window().txtTxData, "Hi");
}

// Each statement's operands are where the emulator reads them: the register
// after the last of them still runs.
TEST_F(CompiledProgram, RegisterDisplayLoadsAndTerminalKeepTheProgramInStep) {
    compileAndOpen(
        "A%=5\r\nDISP(1)(A%)\r\nDISPLAY(2)(BIN$(A%))\r\nLOADOUT,63\r\nTXDATA(HEX$(A%))\r\nTERM(3)\r\n"
        "B%=9\r\nEND\r\n");
    ASSERT_GT(runToEnd(), 0);
    EXPECT_EQ(window().txtDisplay1, "5");
    EXPECT_EQ(window().txtDisplay2, "5");
    // TERM(3) sets the receive counter to 3. B%=9 still reaching register 1 shows that no operand
    // byte was left over to be run as code.
    EXPECT_EQ(machine.cont_recepcao, 3);
    EXPECT_EQ(machine.integerRegister(1), "9");
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace emulator_testing
