// Register math: square root (rounded down first), factorials from their
// table, the random byte on a fixed clock and the hypotenuse of B% and C%.
#include <string>
#include <vector>

#include "register_case.hpp"

namespace emulator_testing {
namespace {

// Rows run through runCase like the other register tables: one step on A%, then a check of its
// text, of the message and of pc.
class RegisterMath : public RegisterCaseTest {};

TEST_P(RegisterMath, ChangesTheRegisterText) { runCase(); }

// Root rounds down before taking the root: 255.9 becomes 255, whose root 15.968 is cut to 15.96,
// and -0.5 becomes -1 and fails. Factorials come for bytes 0 to 8; bytes 9 and -1 leave A% at 7
// with no failure.
INSTANTIATE_TEST_SUITE_P(
    Table, RegisterMath,
    ::testing::Values(
        RegisterCase{"RootOfSixteen", "16", {184, 35, 0}, "4", false},
        RegisterCase{"RootOfZero", "0", {184, 35, 0}, "0", false},
        RegisterCase{"RootOfTwoCut", "2", {184, 35, 0}, "1.414", false},
        RegisterCase{"RootOfThree", "3", {184, 35, 0}, "1.732", false},
        RegisterCase{"RootOf65535", "65535", {184, 35, 0}, "255.9", false},
        RegisterCase{"RootRoundsDownFirst", "255.9", {184, 35, 0}, "15.96", false},
        RegisterCase{"RootOfAFraction", "2.9", {184, 35, 0}, "1.414", false},
        RegisterCase{"RootOfMinusOneFails", "-1", {184, 35, 0}, "-1", true},
        RegisterCase{"RootOfMinusHalfFails", "-0.5", {184, 35, 0}, "-0.5", true},
        RegisterCase{"RootOfEmptyFails", "", {184, 35, 0}, "", true},
        RegisterCase{"FactorialOfZero", "7", {184, 48, 0, 0}, "1", false},
        RegisterCase{"FactorialOfFive", "7", {184, 48, 0, 5}, "120", false},
        RegisterCase{"FactorialOfEight", "7", {184, 48, 0, 8}, "40320", false},
        RegisterCase{"FactorialOfNineWritesNothing", "7", {184, 48, 0, 9}, "7", false},
        RegisterCase{"FactorialOfNegativeWritesNothing", "7", {184, 48, 0, -1}, "7", false}),
    caseName);

class RegisterMathSteps : public MachineTest {};

// The first root of 65535 is 255.998, cut to 255.9; the second step rounds that down to 255 first.
TEST_F(RegisterMathSteps, RootTwiceOf65535) {
    start({184, 35, 0, 184, 35, 0, 250});
    machine.setIntegerRegister(0, "65535");
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(0), "255.9");
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(0), "15.96");
}

// 10:20:05, register byte 1, the cell five places after it 250:
// a = 1 + 5, b = 6 XOR 20 = 18, c = 18 + 250, (268 XOR 5) AND 255 = 9.
TEST_F(RegisterMathSteps, RandomByteComesFromTheClockAndProgramMemory) {
    clock.time.hour = 10;
    clock.time.minute = 20;
    clock.time.second = 5;
    // The register byte sits at address 2, and the 250 five cells after it is the end byte; the
    // 201 bytes only fill the gap.
    start({184, 47, 1, 201, 201, 201, 201, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(1), "9");
    // Only B%, named by the register byte, is written; pc 4 shows that three bytes were consumed.
    EXPECT_EQ(machine.integerRegister(0), "0");
    EXPECT_EQ(machine.pc, 4);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RegisterMathSteps, RandomByteStaysWithinAByteForEveryRegister) {
    // A clock unlike the worked example's, so each register byte gives its own mix; every result
    // must still fit in one byte.
    clock.time.minute = 59;
    clock.time.second = 3;
    std::vector<int> program;
    for (int r = 0; r < 8; ++r) program.insert(program.end(), {184, 47, r});
    program.push_back(250);
    start(program);
    for (int r = 0; r < 8; ++r) emulator::Executar(machine);
    for (int r = 0; r < 8; ++r) {
        // std::stoi reads the leading integer and throws on text that starts with none, so an
        // empty or non-numeric register fails the test here.
        const int value = std::stoi(machine.integerRegister(r));
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 255);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RegisterMathSteps, RandomByteReadingBeyondMemoryFails) {
    // Second 59, with the instruction near the top of program memory, pushes the cell it reads
    // past the end; the step fails and A% keeps 0.
    clock.time.second = 59;
    start({250});
    machine.programa[9995] = 184;
    machine.programa[9996] = 47;
    machine.programa[9997] = 0;
    machine.pc = 9995;
    emulator::Executar(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.integerRegister(0), "0");
}

struct HypotenuseCase {
    const char* b;
    const char* c;
    const char* a;  // A% after, or A%'s text kept when the step fails
    bool fails;
};

class Hypotenuse : public MachineTest, public ::testing::WithParamInterface<HypotenuseCase> {};

TEST_P(Hypotenuse, WritesARoundedDownRootIntoA) {
    const HypotenuseCase& c = GetParam();
    start({184, 73, 250});
    // A% starts as x, so a failed step shows up as an unchanged register.
    machine.setIntegerRegister(0, "x");
    machine.setIntegerRegister(1, c.b);
    machine.setIntegerRegister(2, c.c);
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(0), c.fails ? "x" : c.a);
    EXPECT_EQ(machine.integerRegister(1), c.b);
    EXPECT_EQ(machine.integerRegister(2), c.c);
    EXPECT_EQ(messages.shown.size(), c.fails ? 1U : 0U);
    // The instruction is two bytes: a failure leaves pc on its last byte, and success puts it one
    // past.
    EXPECT_EQ(machine.pc, c.fails ? 2 : 3);
}

// The root of the sum of squares is rounded down: 65535 with itself gives 92680.48, so 92680;
// 99999 gives 141419.9, cut to 14141; -3 squares like 3; empty text fails, and so does 1E200,
// whose square overflows.
INSTANTIATE_TEST_SUITE_P(Table, Hypotenuse,
                         ::testing::Values(HypotenuseCase{"3", "4", "5", false}, HypotenuseCase{"1", "1", "1", false},
                                           HypotenuseCase{"65535", "65535", "92680", false},
                                           HypotenuseCase{"99999", "99999", "14141", false},
                                           HypotenuseCase{"-3", "4", "5", false},
                                           HypotenuseCase{"2.5", "0", "2", false},
                                           HypotenuseCase{"", "4", "", true},
                                           HypotenuseCase{"1E200", "1", "", true}));

} // namespace
} // namespace emulator_testing
