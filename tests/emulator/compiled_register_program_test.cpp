// Programs of register statements compiled from source by the real compiler
// step in the emulator to the register, display and transmit texts that the
// statements mean.
#include <chrono>
#include <initializer_list>
#include <string>

#include "compiled_program_fixture.hpp"

namespace emulator_testing {
namespace {

class CompiledRegisterProgram : public CompiledProgram {
protected:
    // The event loop during a timed wait: a tenth of a second passes each round.
    void letTimePassDuringWaits() {
        yield.onYield = [this] { monotonic.time += std::chrono::milliseconds(100); };
    }

    // Compiles and runs the program to its end, then checks A%, B%, ... in
    // turn against the texts given, with no message shown on the way.
    void expectIntegerRegistersAfterRun(const std::string& program, std::initializer_list<const char*> texts) {
        compileAndOpen(program);
        EXPECT_GT(runToEnd(), 0);
        int index = 0;
        for (const char* text : texts) {
            EXPECT_EQ(machine.integerRegister(index), text) << "register " << index;
            ++index;
        }
        EXPECT_TRUE(messages.shown.empty());
    }
};

TEST_F(CompiledRegisterProgram, CallWaitsTheRegistersSecondsAndReturnsAfterTheCall) {
    letTimePassDuringWaits();
    compileAndOpen(
        "LABEL1 FOR SUB\r\n"
        "A% = 2\r\n"
        "CALL SUB\r\n"
        "A% = A% + 100\r\n"
        "END\r\n"
        "SUB\r\n"
        "B% = B% + 1\r\n"
        "DELAY_SEG(A%)\r\n"
        "DELAY_MS(A%)\r\n"
        "RETURN\r\n");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(0), "102");
    EXPECT_EQ(machine.integerRegister(1), "1");  // the subroutine ran once
    EXPECT_EQ(monotonic.time, std::chrono::seconds(2));
    EXPECT_TRUE(messages.shown.empty());
}

// At 10:20:05 the random byte of C% mixes its register byte 2 with the
// cell five places after it, beyond the end of the program: 0 in a fresh
// memory. (2 + 5) XOR 20 = 19, + 0, XOR 5 = 22.
TEST_F(CompiledRegisterProgram, FactorialAndRandomValue) {
    clock.time.hour = 10;
    clock.time.minute = 20;
    clock.time.second = 5;
    expectIntegerRegistersAfterRun(
        "A% = 5!\r\n"
        "B% = 8!\r\n"
        "C% = RANDOM$\r\n",
        {"120", "40320", "22"});
}

// Multiply, divide and power carry one operand byte; the emulator applies
// it to the register the statement names, whatever the letter case.
TEST_F(CompiledRegisterProgram, MultiplyDivideAndPower) {
    expectIntegerRegistersAfterRun(
        "A% = 10\r\n"
        "A% = A% / 3\r\n"
        "B% = 300\r\n"
        "B% = B% * 255\r\n"
        "C% = 10\r\n"
        "C% = C% ^ 200\r\n"
        "D%=7\r\nD%=D%*3\r\n"
        "e% = 100\r\ne% = e% / 4\r\n"
        "F%=3\r\nF%=F%^4\r\n"
        "END\r\n",
        {"3.333", "76500", "1E+20", "21", "25", "81"});
}

TEST_F(CompiledRegisterProgram, LogicComplementAndPercent) {
    expectIntegerRegistersAfterRun(
        "A% = 5\r\n"
        "A% = A% XOR 255\r\n"
        "B% = 65535\r\n"
        "B% = B% AND 256\r\n"
        "C% = 1\r\n"
        "C% = C% OR 2\r\n"
        "D% = 2\r\n"
        "D% = NOT D%\r\n"
        "E% = 200\r\n"
        "E% = E% + 10%\r\n"
        "F% = 1\r\n"
        "F% = F% - 33%\r\n",
        {"250", "256", "3", "65533", "220", "0.67"});
}

TEST_F(CompiledRegisterProgram, SquareRootsAndHypotenuse) {
    compileAndOpen(
        "A% = HIPOT(B%,C%)\r\n"
        "D% = 65535\r\n"
        "D% = SQUARE D%\r\n"
        "DISP(1)(D%)\r\n"
        "D% = SQUARE D%\r\n");
    // 99999 is beyond the constants a statement gives a register.
    machine.setIntegerRegister(1, "99999");
    machine.setIntegerRegister(2, "99999");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(0), "14141");  // 141419 cut to five characters
    EXPECT_EQ(window().txtDisplay1, "255.9");
    EXPECT_EQ(machine.integerRegister(3), "15.96");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CompiledRegisterProgram, GeneralCombinesTwoRegisters) {
    compileAndOpen(
        "A% = 65535\r\n"
        "GENERAL = A%\r\n"
        "GENERAL = GENERAL * A%\r\n"
        "B% = GENERAL\r\n"
        "GENERAL = GENERAL * A%\r\n"
        "GENERAL = GENERAL * A%\r\n"
        "C% = 7\r\n"
        "D% = 2\r\n"
        "GENERAL = C%\r\n"
        "GENERAL = GENERAL / D%\r\n"
        "E% = GENERAL\r\n"
        "GENERAL = GENERAL - C%\r\n");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(1), "42948");  // 4294836225 cut to five characters
    EXPECT_EQ(machine.integerRegister(4), "3.5");
    EXPECT_EQ(machine.frmvariaveis().general.text(), "-3.5");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CompiledRegisterProgram, CharacterRegistersSetAndCompared) {
    compileAndOpen(
        "A$ = \"a\"\r\n"
        "B$ = CHR$(65)\r\n"
        "IF A$ = \"a\" THEN\r\n"
        "  C% = 1\r\n"
        "ENDIF\r\n"
        "IF A$ = CHR$(65) THEN\r\n"
        "  C% = 2\r\n"
        "ELSE\r\n"
        "  D% = 3\r\n"
        "ENDIF\r\n"
        "IF H$ = \"z\" THEN\r\n"
        "  E% = 4\r\n"
        "ENDIF\r\n");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.characterRegister(0), "a");
    EXPECT_EQ(machine.characterRegister(1), "A");
    EXPECT_EQ(machine.integerRegister(2), "1");  // "a" is not 65
    EXPECT_EQ(machine.integerRegister(3), "3");
    EXPECT_EQ(machine.integerRegister(4), "0");  // the empty H$ never equals
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CompiledRegisterProgram, RegistersOnTheDisplayAndTheSerialLine) {
    clock.time.month = 8;
    compileAndOpen(
        "A% = 300\r\n"
        "B$ = 'k'\r\n"
        "DISP(1)(A%)\r\n"
        "DISP(2)(OCT$(A%))\r\n"
        "TXDATA(HEX$(A%))\r\n"
        "TERM(3)\r\n");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(window().txtDisplay1, "300");
    EXPECT_EQ(window().txtDisplay2, "300");
    EXPECT_EQ(window().txtTxData, "300");
    EXPECT_EQ(machine.cont_recepcao, 3);
    compileAndOpen(
        "DISP(2)(MONTH$)\r\n"
        "DISP(1)(B$)\r\n"
        "TXDATA(B$)\r\n");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(window().txtDisplay1, "k");
    EXPECT_EQ(window().txtDisplay2, "      AGO");
    EXPECT_EQ(window().txtTxData, "k");
    EXPECT_TRUE(messages.shown.empty());
}

const std::string kIntegerSelect =
    "SELECT CASE A%\r\n"
    "CASE 5\r\n"
    "  B% = B% + 1\r\n"
    "  BREAK\r\n"
    "CASE 300\r\n"
    "  C% = C% + 1\r\n"
    "  BREAK\r\n"
    "ELSE SELECT\r\n"
    "  D% = D% + 1\r\n"
    "END SELECT\r\n"
    "E% = E% + 1\r\n";

struct SelectRun {
    const char* value;
    std::vector<const char*> counts;  // B%, C%, D%, E% after the run
};

class CompiledSelect : public CompiledRegisterProgram, public ::testing::WithParamInterface<SelectRun> {};

TEST_P(CompiledSelect, RunsExactlyTheMatchingBodyThenWhatFollowsTheBlock) {
    compileAndOpen(kIntegerSelect);
    machine.setIntegerRegister(0, GetParam().value);
    EXPECT_GT(runToEnd(), 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(machine.integerRegister(k + 1), GetParam().counts[static_cast<std::size_t>(k)]) << k;
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(IntegerRegister, CompiledSelect,
                         ::testing::Values(SelectRun{"5", {"1", "0", "0", "1"}}, SelectRun{"300", {"0", "1", "0", "1"}},
                                           SelectRun{"7", {"0", "0", "1", "1"}}));

struct CharacterSelectRun {
    const char* character;
    std::vector<const char*> counts;  // B%, C%, D%, E% after the run
};

class CompiledCharacterSelect : public CompiledRegisterProgram,
                                public ::testing::WithParamInterface<CharacterSelectRun> {};

TEST_P(CompiledCharacterSelect, RunsExactlyTheMatchingBody) {
    compileAndOpen(
        "SELECT CASE A$\r\n"
        "CASE 'x'\r\n"
        "  B% = B% + 1\r\n"
        "  BREAK\r\n"
        "CASE 'Y'\r\n"
        "  C% = C% + 1\r\n"
        "  BREAK\r\n"
        "ELSE SELECT\r\n"
        "  D% = D% + 1\r\n"
        "END SELECT\r\n"
        "E% = E% + 1\r\n");
    machine.setCharacterRegister(0, GetParam().character);
    EXPECT_GT(runToEnd(), 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(machine.integerRegister(k + 1), GetParam().counts[static_cast<std::size_t>(k)]) << k;
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(CharacterRegister, CompiledCharacterSelect,
                         ::testing::Values(CharacterSelectRun{"x", {"1", "0", "0", "1"}},
                                           CharacterSelectRun{"Y", {"0", "1", "0", "1"}},
                                           CharacterSelectRun{"y", {"0", "0", "1", "1"}},
                                           CharacterSelectRun{"", {"0", "0", "1", "1"}}));

// SELECT CASE on the last received character: its CASE compares the
// receive box's character; nothing received runs the default body.
TEST_F(CompiledRegisterProgram, SelectOnTheReceivedCharacter) {
    const std::string source =
        "SELECT CASE RXDATA$\r\n"
        "CASE 'x'\r\n"
        "  B% = B% + 1\r\n"
        "  BREAK\r\n"
        "ELSE SELECT\r\n"
        "  C% = C% + 1\r\n"
        "END SELECT\r\n";
    compileAndOpen(source);
    window().txtRecepcao.set("x");
    EXPECT_GT(runToEnd(), 0);
    window().txtRecepcao.set("");
    emulator::resetProgram(machine);
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(1), "1");
    EXPECT_EQ(machine.integerRegister(2), "1");
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace emulator_testing
