// Programs of register statements compiled from source by the real compiler
// step in the emulator to the register, display and transmit texts that the
// statements mean.
#include <chrono>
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
    compileAndOpen(
        "A% = 5!\r\n"
        "B% = 8!\r\n"
        "C% = RANDOM$\r\n");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.integerRegister(0), "120");
    EXPECT_EQ(machine.integerRegister(1), "40320");
    EXPECT_EQ(machine.integerRegister(2), "22");
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace emulator_testing
