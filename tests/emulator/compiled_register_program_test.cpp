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

} // namespace
} // namespace emulator_testing
