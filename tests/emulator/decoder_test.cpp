// The main and the extended decoder: common advance, codes without action,
// counted operands, the register byte and the one error rule of a step.
#include <string>
#include <vector>

#include "machine_fixture.hpp"
#include "test_instructions.hpp"

namespace emulator_testing {
namespace {

// Each test here runs against the instruction table from testInstructions(). Programs given to
// start() are stored from address 1, so pc - 1 is the zero-based position of the next byte in the
// list.
class Decoder : public MachineTest {
protected:
    Decoder() : MachineTest(testInstructions()) {}
};

// 201 and 255 have no action in this table. Each step moves pc by exactly one byte (1 to 2, then 2
// to 3), shows no message and leaves the state label as running.
TEST_F(Decoder, ByteThatIsNoCodeOnlyAdvances) {
    start({201, 255, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 2);
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 3);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(window().lblEstado, "Estado: Executando");
}

// 184 takes a sub-operation byte. With 80, nothing handles it, so the step ends at position 2
// without consuming 30. The next step then runs 30, which puts pc back to 1.
TEST_F(Decoder, SubOperationWithoutHandlerLeavesItsOperandsToTheNextSteps) {
    start({184, 80, 30, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc - 1, 2);
    emulator::Executar(machine);  // the 30 restarts
    EXPECT_EQ(machine.pc, 1);
}

// programa[2] is the sub-operation byte (position 1). A value of -5 is not reported, unlike the
// instruction cell of 300 further down, and the step still moves past it.
TEST_F(Decoder, NegativeSubOperationSelectsNothing) {
    start({184, 0, 201, 250});
    machine.programa[2] = -5;
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc - 1, 2);
    EXPECT_TRUE(messages.shown.empty());
}

// 184 and 43 fill the last two cells. The register byte would have to come from 10001, so the step
// fails there and pc is left on that index.
TEST_F(Decoder, ExtendedOperandBeyondMemoryFailsOnTheIndexAfterTheLast) {
    start({250});
    machine.programa[9999] = 184;
    machine.programa[10000] = 43;  // REPEAT with a register byte still to read
    machine.pc = 9999;
    emulator::Executar(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.pc, 10001);
}

// Under the run timer, the error turns run mode off and leaves pc on the instruction itself (1),
// since it has no operands. A manual Executar then runs it again, repeating both its change to
// display 1 and the error.
TEST_F(Decoder, FailingInstructionWithoutOperandsRepeatsAtTheNextStep) {
    start({212, 250});
    emulator::toggleRunMode(machine);
    emulator::runTimerTick(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.pc, 1);
    EXPECT_EQ(window().txtDisplay1, "x");  // what it changed before the error stays
    EXPECT_FALSE(machine.runMode());
    emulator::runTimerTick(machine);  // run mode is off: the error is not repeated
    EXPECT_EQ(messages.shown.size(), 1u);
    emulator::Executar(machine);
    EXPECT_EQ(window().txtDisplay1, "xx");
    EXPECT_EQ(messages.shown.size(), 2u);
}

// After the failure, pc - 1 is 1, the position of the operand 30 rather than of the next
// instruction. The next step therefore decodes 30 as a code.
TEST_F(Decoder, FailingInstructionWithOperandsStaysOnItsLastOperand) {
    start({213, 30, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc - 1, 1);
    emulator::Executar(machine);  // the operand byte 30 runs as an instruction
    EXPECT_EQ(machine.pc, 1);
}

// One row per counted-operand program, with the expected serial text and the position where the
// next instruction starts.
struct CountedCase {
    const char* name;
    std::vector<int> program;
    std::string text;
    int next_address;
};

class CountedOperands : public Decoder, public ::testing::WithParamInterface<CountedCase> {};

// With count 3 the step reads the three characters and stops at position 5 (201). With count 0 it
// reads none and stops at position 2.
TEST_P(CountedOperands, ConsumesTheCountedBytes) {
    start(GetParam().program);
    emulator::Executar(machine);
    EXPECT_EQ(window().txtTxData, GetParam().text);
    EXPECT_EQ(machine.pc - 1, GetParam().next_address);
}

INSTANTIATE_TEST_SUITE_P(Table, CountedOperands,
                         ::testing::Values(CountedCase{"Three", {214, 3, 'a', 'b', 'c', 201, 250}, "abc", 5},
                                           CountedCase{"None", {214, 0, 201, 250}, "", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// 214 at 9998 with count 5 would need cells up to 10004. The first missing one, 10001, fails the
// step, and pc stays there.
TEST_F(Decoder, CountRunningPastMemoryFails) {
    start({250});
    machine.programa[9998] = 214;
    machine.programa[9999] = 5;
    machine.pc = 9998;
    emulator::Executar(machine);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(machine.pc, 10001);
}

// A pc of -1 is outside memory. The tick reports it, turns run mode off and leaves pc untouched.
TEST_F(Decoder, PcOutsideMemoryIsReportedAndStopsRunMode) {
    start({201, 250});
    emulator::toggleRunMode(machine);
    machine.pc = -1;
    emulator::runTimerTick(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_FALSE(machine.runMode());
    EXPECT_EQ(machine.pc, -1);
}

// A cell holding 300 cannot be an instruction byte. The error keeps pc on that cell (1) instead of
// advancing.
TEST_F(Decoder, CellOutsideAByteIsReportedAndStopsRunMode) {
    start({201, 250});
    machine.programa[1] = 300;
    emulator::toggleRunMode(machine);
    emulator::runTimerTick(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_FALSE(machine.runMode());
    EXPECT_EQ(machine.pc, 1);
}

// With pc set to k, each fetch reads the k-th listed byte and leaves pc at k + 1, whether or not
// the byte names a register. Bytes 0 and 7 give integer registers 0 and 7. Bytes 8 and 15 give
// character registers 0 and 7, an offset of 8. Bytes 16 and -1 give neither.
TEST_F(Decoder, RegisterBytesSelectTheirRange) {
    start({0, 7, 8, 15, 16, -1, 250});
    const std::vector<std::optional<int>> integers = {0, 7, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    const std::vector<std::optional<int>> characters = {std::nullopt, std::nullopt, 0, 7, std::nullopt, std::nullopt};
    for (std::size_t k = 0; k < integers.size(); ++k) {
        machine.pc = static_cast<int>(k);
        EXPECT_EQ(emulator::fetchIntegerRegister(machine), integers[k]) << k;
        // pc is set again because the integer fetch has already advanced it.
        machine.pc = static_cast<int>(k);
        EXPECT_EQ(emulator::fetchCharacterRegister(machine), characters[k]) << k;
        EXPECT_EQ(machine.pc, static_cast<int>(k) + 1);
    }
}

} // namespace
} // namespace emulator_testing
