// Programs compiled by the real compiler run in the emulator: the block
// layout the compiler writes is the one the block scan reads.
#include <string>

#include "compiled_program_fixture.hpp"

namespace emulator_testing {
namespace {

const std::string kLoops =
    "WHILE SWITCH(2) DO\r\n"
    "  TOGGLE(OUT(1))\r\n"
    "LOOP\r\n"
    "DO\r\n"
    "  TOGGLE(OUT(2))\r\n"
    "WHILE SWITCH(3)\r\n"
    "END\r\n";

TEST_F(CompiledProgram, LoopsWithTheirInputsOffPassOnceToTheEnd) {
    compileAndOpen(kLoops);
    const int steps = runToEnd();
    EXPECT_GT(steps, 0);
    EXPECT_EQ(window().lblEstado, "Estado: Fim do Programa");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CompiledProgram, WhileLoopRunsAsLongAsItsInputIsOn) {
    compileAndOpen(kLoops);
    window().entrada[1] = 1;
    EXPECT_EQ(runToEnd(50), -1);  // still looping
    window().entrada[1] = 0;
    EXPECT_GT(runToEnd(), 0);
}

TEST_F(CompiledProgram, DoLoopRunsAsLongAsItsInputIsOn) {
    compileAndOpen(kLoops);
    window().entrada[2] = 1;
    EXPECT_EQ(runToEnd(50), -1);
    window().entrada[2] = 0;
    EXPECT_GT(runToEnd(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

// The golden add/subtract program: its fixed-point statements name registers
// 17 to 24, which select no branch, so their constant bytes run as
// instructions; the last one is 30 and restarts the program.
TEST_F(CompiledProgram, GoldenAddSubtractProgramChangesItsIntegerRegistersEachRound) {
    compileCorpusProgram("variables_add_sub.mac");
    const auto runRound = [this] {
        for (int steps = 0; steps < 100; ++steps) {
            emulator::Executar(machine);
            if (machine.pc == 1) return true;
        }
        return false;
    };
    ASSERT_TRUE(runRound());
    EXPECT_EQ(machine.integerRegister(1), "300");  // B%=B%+300
    EXPECT_EQ(machine.integerRegister(7), "-5");   // h% = h% - 5
    EXPECT_EQ(machine.integerRegister(2), "-5");   // C%=C%-5.7 writes the constant 5
    EXPECT_EQ(machine.integerRegister(0), "0");
    ASSERT_TRUE(runRound());
    EXPECT_EQ(machine.integerRegister(1), "600");
    EXPECT_EQ(machine.integerRegister(7), "-10");
    EXPECT_EQ(window().lblEstado, "Estado: Executando");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CompiledProgram, GoldenAssignmentProgramLeavesItsConstantsInTheRegisters) {
    compileCorpusProgram("variables_assign.mac");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(0), "257");    // A%=BIN$(0000000100000001)
    EXPECT_EQ(machine.integerRegister(1), "2");      // the last of the B% assignments
    EXPECT_EQ(machine.integerRegister(2), "36864");  // C%=HEX$(9000)
    EXPECT_EQ(machine.integerRegister(4), "97");     // E%=ASC$('a')
    EXPECT_EQ(machine.integerRegister(5), "12");     // F%=0012
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CompiledProgram, GoldenCompareProgramRunsTheBlocksItsRegistersSelect) {
    compileCorpusProgram("variables_compare.mac");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(1), "0");  // IF A% = 5 skipped
    EXPECT_EQ(machine.integerRegister(2), "1");  // B% > 300 fails: its ELSE body ran

    emulator::resetProgram(machine);
    machine.setIntegerRegister(1, "301");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(2), "1");  // B% > 300 holds: the ELSE body is skipped

    emulator::resetProgram(machine);
    machine.setIntegerRegister(0, "5");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(1), "1");  // IF A% = 5 ran B%=1
    EXPECT_EQ(machine.integerRegister(2), "2");  // so B% > 300 fails again
    EXPECT_TRUE(messages.shown.empty());
}

// The A% lines that A%'s number form refuses first compile to the accepting
// statement's bytes alone: anything more would run as instructions.
TEST_F(CompiledProgram, ElementConstantsAndTheAccumulatorStoreIntoA) {
    compileAndOpen(
        "C%=5\r\n"
        "A%=Z(H)\r\n"
        "B%=MASS(H)\r\n"
        "C%=ELET(H)\r\n"
        "GENERAL=B%\r\n"
        "GENERAL=GENERAL+A%\r\n"
        "A%=GENERAL\r\n"
        "END\r\n");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(0), "2");
    EXPECT_EQ(machine.integerRegister(1), "1");
    EXPECT_EQ(machine.integerRegister(2), "0");
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace emulator_testing
