// Block scan and the structured control flow: IF / ELSE / END IF, WHILE,
// DO, REPEAT, GOTO, restart and RETURN, followed by program address.
#include <limits>
#include <string>
#include <vector>

#include "machine_fixture.hpp"
#include "test_instructions.hpp"

namespace emulator_testing {
namespace {

using Trace = std::vector<int>;

class ControlFlow : public MachineTest {
protected:
    // Builds the machine with the instruction table from testInstructions(), not with the default
    // one.
    ControlFlow() : MachineTest(testInstructions()) {}
    // Input 1 is entrada[0].
    void setInput1(int value) { window().entrada[0] = value; }
};

struct BlockCase {
    const char* name;
    std::vector<int> program;
    // Written into program[1], the operand of the IF head at index 0.
    int condition;
    Trace expected;
};

class IfBlocks : public ControlFlow, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(IfBlocks, StepsThroughTheExpectedAddresses) {
    // A copy, so the shared table vectors stay unchanged for the other cases.
    std::vector<int> program = GetParam().program;
    program[1] = GetParam().condition;
    start(program);
    EXPECT_EQ(trace(), GetParam().expected);
    EXPECT_TRUE(messages.shown.empty());
}

// 210 c is an IF head whose condition holds when c is not 0.
const std::vector<int> kIfOnly = {210, 0, 201, 252, 252, 255, 202, 250};
// Holding, the trace runs the branch at 2 and 3 and then jumps to 9, past the second 255. Failing,
// it resumes at 5, just past the first 255 at index 4.
const std::vector<int> kIfElse = {210, 0, 201, 252, 255, 202, 252, 252, 255, 203, 250};
// Failing, the outer skip stops after the 255 at index 6, which closes the inner block, and the
// trace goes on from 7.
const std::vector<int> kNested = {210, 0, 211, 201, 252, 252, 255, 202, 252, 252, 255, 203, 250};
// The 250 at index 2 lies in the skipped range; the scan passes it and resumes at 6, after the 255
// at 5.
const std::vector<int> kPastEnd = {210, 0, 250, 252, 252, 255, 201, 250};

// Test names come from the name field, so each name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Table, IfBlocks,
    ::testing::Values(BlockCase{"WithoutElseHolds", kIfOnly, 1, {0, 2, 3, 5, 6}},
                      BlockCase{"WithoutElseFails", kIfOnly, 0, {0, 6}},
                      BlockCase{"WithElseHolds", kIfElse, 1, {0, 2, 3, 9}},
                      BlockCase{"WithElseFails", kIfElse, 0, {0, 5, 6, 8, 9}},
                      // the scan counts no nesting: the outer skip ends at the inner END IF
                      BlockCase{"NestedOuterFails", kNested, 0, {0, 7, 8, 10, 11}},
                      // a scan passes the end marker and finds a marker left beyond it
                      BlockCase{"ScanPastEndMarker", kPastEnd, 0, {0, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

// 215 c fails on c = 252: the scan starts on that operand and ends there.
TEST_F(ControlFlow, FailedTestWithOperand252StepsOnlyPastItsOperand) {
    // The trace leaves out the 201 at index 2 and goes on at 3, instead of jumping past the 255 at
    // 5.
    start({215, 252, 201, 252, 252, 255, 202, 250});
    EXPECT_EQ(trace(), (Trace{0, 3, 5, 6}));
}

TEST_F(ControlFlow, FailedTestWithOperand252FollowedBy252StepsOneMore) {
    // With a second 252 at index 2, one more cell is passed: the trace goes from 0 to 4 and leaves
    // out the 201 at 3.
    start({215, 252, 252, 201, 202, 250});
    EXPECT_EQ(trace(), (Trace{0, 4}));
}

TEST_F(ControlFlow, ScanStartsOnThePcItselfAndStepsOverAFollowing252) {
    start({250});
    // Cells beyond the loaded program can be written directly; this test uses them to place the
    // scan's start.
    machine.programa[20] = 252;
    machine.pc = 20;
    emulator::Procura_Fim(machine, 252);
    EXPECT_EQ(machine.pc, 21);
    machine.programa[21] = 252;
    machine.pc = 20;
    emulator::Procura_Fim(machine, 252);
    EXPECT_EQ(machine.pc, 22);
}

TEST_F(ControlFlow, ScanWithoutMarkerFailsAtTheCellAfterTheLastAndRunModeStops) {
    start({210, 0, 250});
    // Run mode is entered so the failure arrives through the timer tick, which also leaves run
    // mode and resets the button caption.
    emulator::toggleRunMode(machine);
    emulator::runTimerTick(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.pc, emulator::kCellCount);
    EXPECT_FALSE(machine.runMode());
    EXPECT_EQ(window().command5_caption, "Executar Direto");

    emulator::Executar(machine);  // pc beyond memory: reported, nothing executed
    // Stepping again adds a second message, and pc stays at kCellCount.
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(machine.pc, emulator::kCellCount);
}

TEST_F(ControlFlow, WhileFailingAtOnceContinuesAfterItsLoop) {
    // Input 1 starts off, so the trace skips the body and its 254 and resumes at 3.
    start({60, 201, 254, 202, 250});
    EXPECT_EQ(trace(), (Trace{0, 3}));
}

TEST_F(ControlFlow, WhileNotInputFailsOnASetInput) {
    start({68, 201, 254, 202, 250});
    setInput1(1);
    EXPECT_EQ(trace(), (Trace{0, 3}));
}

TEST_F(ControlFlow, WhileFailingBeforeEndIfLetsTheEndIfRun) {
    // The IF holds and the WHILE at 2 fails. Its skip ends after the 254 at 4, so the END IF part
    // at 5 and 7 still runs, while 6 is passed.
    start({210, 1, 60, 201, 254, 252, 252, 255, 202, 250});
    EXPECT_EQ(trace(), (Trace{0, 2, 5, 7, 8}));
}

TEST_F(ControlFlow, WhileLoopsWhileItsInputIsOn) {
    start({60, 201, 254, 202, 250});
    setInput1(1);
    // trace(6) caps the steps at six, because the loop would otherwise never end.
    EXPECT_EQ(trace(6), (Trace{0, 1, 2, 0, 1, 2}));
    // 1 is the cell after the WHILE head, where each round starts again.
    EXPECT_EQ(machine.inicio_loop, 1);
    setInput1(0);
    EXPECT_EQ(trace(), (Trace{0, 3}));
}

TEST_F(ControlFlow, DoLoopReturnsToItsMarkWhileTheInputIsOn) {
    start({201, 76, 202, 77, 203, 250});
    setInput1(1);
    // Each jump back lands on the 76 at index 1, which runs again; marca_espera holds 2, the cell
    // after it.
    EXPECT_EQ(trace(7), (Trace{0, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(machine.marca_espera, 2);
    setInput1(0);
    // The trace starts at 1 because the last jump back left execution there.
    EXPECT_EQ(trace(), (Trace{1, 2, 3, 4}));
}

TEST_F(ControlFlow, DoLoopWhileNotReturnsWhileTheInputIsOff) {
    start({76, 201, 85, 202, 250});
    // 85 is the negated test: with input 1 off the loop returns to 0 each round.
    EXPECT_EQ(trace(6), (Trace{0, 1, 2, 0, 1, 2}));
    setInput1(1);
    EXPECT_EQ(trace(), (Trace{0, 1, 2, 3}));
}

struct RepeatCase {
    int count;
    Trace expected;
};

class RepeatLoops : public ControlFlow, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatLoops, RunsTheBodyCountTimes) {
    // The count is two bytes, low byte first, so the high byte here is 0.
    start({93, GetParam().count, 0, 201, 253, 202, 250});
    EXPECT_EQ(trace(), GetParam().expected);
    // The counter stops at 1 after the last round, not at 0.
    EXPECT_EQ(machine.cont_repeat, 1);
}

// Count 1 runs the body (3 and 4) once and then goes on to 5; count 3 runs it three times.
INSTANTIATE_TEST_SUITE_P(Counts, RepeatLoops,
                         ::testing::Values(RepeatCase{1, {0, 3, 4, 5}}, RepeatCase{3, {0, 3, 4, 3, 4, 3, 4, 5}}));

TEST_F(ControlFlow, RepeatCountBeyond16BitsFailsOnTheHighByte) {
    // Low byte first: 0x40 + 0x9C × 256 = 40000, which is beyond the signed 16-bit range. The read
    // fails, and pc stops at 3, past both count bytes.
    start({93, 0x40, 0x9C, 201, 253, 250});  // 40000
    emulator::Executar(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.pc, 3);
}

// A count of 0 is no zero-pass loop: 253 counts down to -32768 and the
// next one overflows, on the 253 itself.
TEST_F(ControlFlow, RepeatCountZeroRunsTheBody32769TimesThenFails) {
    start({93, 0, 0, 201, 253, 250});
    int bodyRuns = 0;
    // The step cap bounds the run, and the loop stops at the first message.
    for (int steps = 0; steps < 200000 && messages.shown.empty(); ++steps) {
        // pc 4 is the 253. It is reached 32769 times: 32768 decrements take the count from 0 to
        // -32768, and the next one overflows.
        if (machine.pc == 4) ++bodyRuns;
        emulator::Executar(machine);
    }
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(bodyRuns, 32769);
    EXPECT_EQ(machine.pc, 5);
    EXPECT_EQ(machine.cont_repeat, -32768);
}

TEST_F(ControlFlow, RepeatWithAnEmptyRegisterCountsZero) {
    start({184, 43, 0, 201, 253, 250});
    // Register 0 holds empty text, which reads as 0 and shows no message.
    machine.setIntegerRegister(0, "");
    emulator::Executar(machine);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(machine.cont_repeat, 0);
    EXPECT_EQ(machine.inicio_loop, 3);
}

TEST_F(ControlFlow, RepeatWithARegisterCountReadsTheRegister) {
    start({184, 43, 0, 201, 253, 202, 250});
    machine.setIntegerRegister(0, "2.5");  // rounds half to even: 2
    EXPECT_EQ(trace(), (Trace{0, 3, 4, 3, 4, 5}));
}

TEST_F(ControlFlow, RepeatWithACharacterRegisterByteSetsNothing) {
    start({184, 43, 8, 201, 253, 250});
    // Preset values: if they are unchanged afterwards, the instruction wrote neither field.
    machine.cont_repeat = 5;
    machine.inicio_loop = 9;
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc - 1, 3);  // the byte after the register byte executes next
    EXPECT_EQ(machine.cont_repeat, 5);
    EXPECT_EQ(machine.inicio_loop, 9);
}

TEST_F(ControlFlow, GotoAddressZeroActsAsRestart) {
    start({201, 66, 0, 0, 250});
    // The two address bytes are 0, so the jump goes back to the first cell and the trace repeats
    // 0, 1.
    EXPECT_EQ(trace(4), (Trace{0, 1, 0, 1}));
}

TEST_F(ControlFlow, GotoReadsLowByteFirst) {
    std::vector<int> program(300, 201);
    program[0] = 66;
    program[1] = 4;
    // Low byte first: 4 + 1 × 256 = 260. The 201 filler makes every landing cell harmless.
    program[2] = 1;  // 260
    program[299] = 250;
    start(program);
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc - 1, 260);
}

// Only a hand-edited file holds such operands: the jump lands on the largest
// index there is, and the advance past it is an overflow, not a wrap.
TEST_F(ControlFlow, GotoToTheLargestIndexFailsOnTheAdvance) {
    // Low byte first: 255 + 8388607 × 256 = 2147483647, the largest int, and pc stays there when
    // the advance fails.
    start({66, 255, 8388607, 250});
    emulator::toggleRunMode(machine);
    emulator::runTimerTick(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.pc, std::numeric_limits<int>::max());
    EXPECT_FALSE(machine.runMode());
}

TEST_F(ControlFlow, ReturnContinuesAfterTheStoredIndex) {
    start({200, 201, 202, 203, 250});
    machine.end_retorno = 3;  // index of a CALL's last byte
    emulator::Executar(machine);
    // After this one step, pc - 1 equals the stored index 3.
    EXPECT_EQ(machine.pc - 1, 3);
}

TEST_F(ControlFlow, ReturnWithoutCallGoesToAddressZero) {
    start({201, 200, 250});
    // end_retorno was never set by a CALL, so RETURN sends the trace back to 0.
    EXPECT_EQ(trace(4), (Trace{0, 1, 0, 1}));
}

TEST_F(ControlFlow, LoopEndWithoutHeadRunsTheHeaderCellThenAddressZero) {
    start({201, 254, 250});
    // With no loop head recorded, the 254 jumps to -1, the header cell; the step after that is at
    // 0.
    EXPECT_EQ(trace(3), (Trace{0, 1, -1}));
    EXPECT_EQ(trace(1), (Trace{0}));
}

} // namespace
} // namespace emulator_testing
