// Transmission of registers: the register's text replaces the transmit box,
// whatever base the instruction names.
#include <string>
#include <vector>

#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

// One row: the instruction bytes and what the transmit box should hold after one step.
struct TransmitCase {
    std::vector<int> bytes;  // from 184 on
    const char* shown;       // the transmit box after the step
};

class RegisterTransmit : public MachineTest, public ::testing::WithParamInterface<TransmitCase> {};

TEST_P(RegisterTransmit, ReplacesTheTransmitBox) {
    const TransmitCase& c = GetParam();
    std::vector<int> program = c.bytes;
    program.push_back(250);
    start(program);
    window().txtTxData = "earlier";
    // Integer register 2 and character register 0 are left unset, so the rows that read them show
    // 0 and an empty box.
    machine.setIntegerRegister(0, "123");
    machine.setIntegerRegister(1, "7");
    // H% holds 12a, which the step copies as text without reading it as a number.
    machine.setIntegerRegister(7, "12a");
    machine.setCharacterRegister(2, "k");
    emulator::Executar(machine);
    EXPECT_EQ(window().txtTxData, c.shown);
    EXPECT_EQ(machine.pc, 4);  // three bytes in every case
    EXPECT_TRUE(messages.shown.empty());
}

// Integer sub-operations 39 to 42 take register bytes 0 to 7, and character ones 60 to 62 take 8
// to 15 for character registers 0 to 7; a byte of the other kind or out of range leaves earlier in
// the box, with no message.
INSTANTIATE_TEST_SUITE_P(Table, RegisterTransmit,
                         ::testing::Values(TransmitCase{{184, 39, 0}, "123"}, TransmitCase{{184, 40, 0}, "123"},
                                           TransmitCase{{184, 41, 0}, "123"}, TransmitCase{{184, 42, 0}, "123"},
                                           TransmitCase{{184, 39, 1}, "7"}, TransmitCase{{184, 39, 7}, "12a"},
                                           TransmitCase{{184, 39, 2}, "0"}, TransmitCase{{184, 60, 10}, "k"},
                                           TransmitCase{{184, 61, 10}, "k"}, TransmitCase{{184, 62, 10}, "k"},
                                           TransmitCase{{184, 60, 8}, ""}, TransmitCase{{184, 39, 8}, "earlier"},
                                           TransmitCase{{184, 60, 0}, "earlier"},
                                           TransmitCase{{184, 39, 17}, "earlier"},
                                           TransmitCase{{184, 62, 16}, "earlier"}));

} // namespace
} // namespace emulator_testing
