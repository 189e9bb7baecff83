// The call with its one return index, the millisecond delay that passes at
// once, and the second delay that waits its register's value in seconds on
// the monotonic clock while the event loop runs.
#include <chrono>
#include <string>
#include <vector>

#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

using Trace = std::vector<int>;

class SubroutineCall : public MachineTest {};

// Address 0: call 10; 4: 201; 5: end. Address 10: return.
TEST_F(SubroutineCall, CallsTheAddressAndReturnsAfterTheCall) {
    std::vector<int> program(11, 201);
    program[0] = 184, program[1] = 51, program[2] = 10, program[3] = 0, program[5] = 250, program[10] = 200;
    start(program);
    emulator::Executar(machine);
    EXPECT_EQ(machine.end_retorno, 4);  // the index of the call's last byte
    EXPECT_EQ(machine.pc, 11);          // address 10
    EXPECT_EQ(trace(), (Trace{10, 4}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SubroutineCall, HighByteCountsTwoHundredFiftySix) {
    start({184, 51, 0, 1, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 257);
}

// Address 0: call 12; 4: call 12; 8: end. Address 12: return. One return
// index: after the second call both returns come back after it.
TEST_F(SubroutineCall, NestedCallsShareOneReturnIndex) {
    std::vector<int> program(13, 201);
    const std::vector<int> head = {184, 51, 12, 0, 184, 51, 12, 0, 250};
    std::copy(head.begin(), head.end(), program.begin());
    program[12] = 200;
    start(program);
    EXPECT_EQ(trace(), (Trace{0, 12, 4, 12}));  // ends on the marker after the second call
    EXPECT_EQ(machine.pc, 9);
}

TEST_F(SubroutineCall, MillisecondDelayPassesAtOnce) {
    start({184, 49, 3, 30, 250});
    machine.setIntegerRegister(3, "1000");
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 4);  // 30 next
    EXPECT_EQ(yield.yields, 0);
}

struct SecondDelayCase {
    const char* name;
    int register_byte;
    const char* text;  // the register's text
    int tenths;        // how long the step waited, in tenths of a second
};

class SecondDelay : public MachineTest, public ::testing::WithParamInterface<SecondDelayCase> {};

TEST_P(SecondDelay, WaitsTheRegistersValue) {
    const SecondDelayCase& c = GetParam();
    start({184, 50, c.register_byte, 250});
    machine.setIntegerRegister(0, c.text);
    int pcDuringTheWait = -1;
    yield.onYield = [this, &pcDuringTheWait] {
        pcDuringTheWait = machine.pc;
        monotonic.time += std::chrono::milliseconds(100);
    };
    emulator::Executar(machine);
    EXPECT_EQ(yield.yields, c.tenths);
    EXPECT_EQ(monotonic.time, std::chrono::milliseconds(100 * c.tenths));
    EXPECT_EQ(yield.deadlines, std::vector<common::Duration>(static_cast<std::size_t>(c.tenths), monotonic.time));
    if (c.tenths > 0) {
        EXPECT_EQ(pcDuringTheWait, 3);  // on the register byte
    }
    EXPECT_EQ(machine.pc, 4);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, SecondDelay,
                         ::testing::Values(SecondDelayCase{"TwoSeconds", 0, "2", 20},
                                           SecondDelayCase{"HalfRoundsToEven", 0, "2.5", 20},
                                           SecondDelayCase{"ReadLeniently", 0, "1abc", 10},
                                           SecondDelayCase{"Zero", 0, "0", 0},
                                           SecondDelayCase{"Negative", 0, "-3", 0},
                                           SecondDelayCase{"NoNumber", 0, "abc", 0},
                                           SecondDelayCase{"OtherRegisterKind", 8, "2", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SubroutineCall, SecondDelayBeyond16BitsFails) {
    start({184, 50, 0, 250});
    machine.setIntegerRegister(0, "40000");
    emulator::Executar(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.pc, 3);
}

TEST_F(SubroutineCall, NoSecondStepRunsInsideTheWait) {
    start({184, 50, 0, 184, 18, 1, 1, 0, 250});
    machine.setIntegerRegister(0, "1");
    yield.onYield = [this] {
        emulator::Executar(machine);  // the run timer or F7 meanwhile
        monotonic.time += std::chrono::milliseconds(500);
    };
    emulator::Executar(machine);
    EXPECT_EQ(machine.integerRegister(1), "0");
    EXPECT_EQ(machine.pc, 4);
}

} // namespace
} // namespace emulator_testing
