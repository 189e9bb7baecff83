// Setting an integer register to a constant (high byte first) and the IF
// blocks that compare one with a constant.
#include <string>
#include <vector>

#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

using Trace = std::vector<int>;

class RegisterAssignment : public MachineTest {};

TEST_F(RegisterAssignment, SetWritesTheConstantHighByteFirst) {
    start({184, 12, 0, 1, 44, 184, 12, 7, 255, 255, 184, 12, 3, 0, 0, 250});
    machine.setIntegerRegister(3, "");
    for (int k = 0; k < 3; ++k) emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(0), "300");
    EXPECT_EQ(machine.integerRegister(7), "65535");
    EXPECT_EQ(machine.integerRegister(3), "0");  // an empty register is only written
    EXPECT_EQ(machine.pc, 16);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RegisterAssignment, RegisterByteOfAnotherKindLeavesTheConstantToRun) {
    start({184, 12, 17, 30, 5, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 4);  // hi executes next
    emulator::Executar(machine);  // hi = 30: the restart
    EXPECT_EQ(machine.pc, 1);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(machine.integerRegister(k), "0");
}

struct CompareCase {
    const char* name;
    const char* text;      // A%'s text
    int sub_operation;
    int hi, lo;
    bool runs;             // the block body runs
};

class RegisterCompare : public MachineTest, public ::testing::WithParamInterface<CompareCase> {};

// 184 s 0 hi lo, body 201, END IF, then 202.
TEST_P(RegisterCompare, RunsOrSkipsTheBlock) {
    const CompareCase& c = GetParam();
    start({184, c.sub_operation, 0, c.hi, c.lo, 201, 252, 252, 255, 202, 250});
    machine.setIntegerRegister(0, c.text);
    EXPECT_EQ(trace(), c.runs ? (Trace{0, 5, 6, 8, 9}) : (Trace{0, 9}));
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegisterCompare,
    ::testing::Values(CompareCase{"EqualHolds", "5", 13, 0, 5, true},
                      CompareCase{"EqualFails", "6", 13, 0, 5, false},
                      CompareCase{"EqualAfterIntOfAFraction", "2.7", 13, 0, 2, true},
                      CompareCase{"GreaterHolds", "65535", 16, 255, 254, true},
                      CompareCase{"GreaterFailsOnEqual", "300", 16, 1, 44, false},
                      CompareCase{"LessHoldsForIntOfNegativeHalf", "-0.5", 17, 0, 0, true},
                      CompareCase{"LessFails", "0", 17, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegisterAssignment, CompareOfAnEmptyRegisterFailsOnTheLowByte) {
    start({184, 13, 0, 0, 30, 250});
    machine.setIntegerRegister(0, "");
    emulator::Executar(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.pc, 5);
    emulator::Executar(machine);  // lo = 30 runs as an instruction
    EXPECT_EQ(machine.pc, 1);
}

// The scan starts on lo itself: a failed compare whose lo is 252 goes on
// inside its block.
TEST_F(RegisterAssignment, FailedCompareWithLowByte252GoesOnInsideTheBlock) {
    start({184, 13, 0, 0, 252, 201, 202, 252, 252, 255, 203, 250});
    EXPECT_EQ(trace(), (Trace{0, 6, 7, 9, 10}));
}

} // namespace
} // namespace emulator_testing
