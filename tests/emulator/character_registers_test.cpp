// Character registers: set to a code, and the IF block on an exact,
// case-sensitive match; an empty register never equals.
#include <string>
#include <vector>

#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

using Trace = std::vector<int>;

class CharacterRegisters : public MachineTest {};

// Register bytes 8 to 15 name character registers 0 to 7. Each 184 52 r c takes four bytes, and
// the third set on byte 8 overwrites "A" with "B", so four steps end at pc 17.
TEST_F(CharacterRegisters, SetStoresTheCharacterOfTheCode) {
    start({184, 52, 8, 65, 184, 52, 15, 48, 184, 52, 8, 66, 184, 52, 9, 231, 250});
    for (int k = 0; k < 4; ++k) emulator::Executar(machine);
    EXPECT_EQ(machine.characterRegister(0), "B");
    EXPECT_EQ(machine.characterRegister(7), "0");
    EXPECT_EQ(machine.characterRegister(1), "\xE7");  // ç in Windows-1252
    EXPECT_EQ(machine.pc, 17);
    EXPECT_TRUE(messages.shown.empty());
}

// The code 256 fails on the code byte: a message is shown, the register keeps "x", and pc 4 points
// at that code.
TEST_F(CharacterRegisters, CodeBeyondAByteFailsOnTheCode) {
    start({184, 52, 8, 256, 250});
    machine.setCharacterRegister(0, "x");
    emulator::Executar(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.characterRegister(0), "x");
    EXPECT_EQ(machine.pc, 4);
}

// Byte 0 is not a character register, so the instruction stops after three bytes and the 30 at
// position 4 runs as an instruction of its own.
TEST_F(CharacterRegisters, IntegerRegisterByteLeavesTheCodeToRun) {
    start({184, 52, 0, 30, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 4);
    emulator::Executar(machine);  // 30: the restart
    EXPECT_EQ(machine.pc, 1);
    EXPECT_EQ(machine.integerRegister(0), "0");
}

// One row holds the A$ text preset before the compare, the code compared against, and whether the
// block runs.
struct CompareCase {
    const char* name;
    const char* text;  // A$
    int code;
    bool runs;
};

class CharacterCompare : public MachineTest, public ::testing::WithParamInterface<CompareCase> {};

// 184 53 8 c, body 201, END IF, then 202.
TEST_P(CharacterCompare, RunsOrSkipsTheBlock) {
    const CompareCase& c = GetParam();
    start({184, 53, 8, c.code, 201, 252, 252, 255, 202, 250});
    machine.setCharacterRegister(0, c.text);
    // On a match the trace walks 201, the 252 pair and 255, then reaches 202. On a mismatch it
    // jumps from 0 straight to the 202 at 8.
    EXPECT_EQ(trace(), c.runs ? (Trace{0, 4, 5, 7, 8}) : (Trace{0, 8}));
    EXPECT_TRUE(messages.shown.empty());
}

// The register is compared with the one character of the code, exactly and with case. "a" against
// 65 fails while "5" matches 53, and an empty register matches no code, not even 0.
INSTANTIATE_TEST_SUITE_P(Table, CharacterCompare,
                         ::testing::Values(CompareCase{"Equal", "A", 65, true},
                                           CompareCase{"CaseCounts", "a", 65, false},
                                           CompareCase{"DigitIsACharacter", "5", 53, true},
                                           CompareCase{"EmptyNeverEquals", "", 65, false},
                                           CompareCase{"EmptyNeverEqualsCodeZero", "", 0, false},
                                           CompareCase{"CodePageCharacter", "\xE7", 231, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The register is left empty, so the compare fails and execution jumps to the 203 at 7, which runs
// the else part up to the 202.
TEST_F(CharacterRegisters, FailingCompareRunsTheElsePart) {
    start({184, 53, 8, 65, 201, 252, 255, 203, 252, 252, 255, 202, 250});
    EXPECT_EQ(trace(), (Trace{0, 7, 8, 10, 11}));
}

// Byte 10 is character register 2. Setting it to 200 and then comparing it with 200 runs the 201
// at 8.
TEST_F(CharacterRegisters, SetThenCompareOfTheSameCodeMatches) {
    start({184, 52, 10, 200, 184, 53, 10, 200, 201, 252, 252, 255, 250});
    EXPECT_EQ(trace(), (Trace{0, 4, 8, 9, 11}));
}

} // namespace
} // namespace emulator_testing
