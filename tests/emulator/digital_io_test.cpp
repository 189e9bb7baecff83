// Outputs, LEDs, flags and the IF heads on inputs, outputs, flags and input
// lists, stepped from their bytes.
#include <ostream>
#include <string>
#include <vector>

#include "emulator/machine/device_tick.hpp"
#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

// Fixture with helpers that step a program to its end marker and look up output lamps by their
// 1-based number.
class DigitalIo : public MachineTest {
protected:
    // Steps until the end marker; the number of the step that met it.
    int stepsToEnd(int limit = 50) {
        // The state label is checked after every Executar, so the returned number counts the step
        // that ran the end marker itself.
        for (int step = 1; step <= limit; ++step) {
            emulator::Executar(machine);
            if (window().lblEstado == emulator::kStateEnded) return step;
        }
        // -1 means the limit passed without the program ending. Callers compare the result with 0,
        // so this fails the test.
        return -1;
    }
    // Output k is held at index k - 1 of the window's lamp array.
    const emulator::OutputLamp& out(int k) { return window().out[static_cast<std::size_t>(k - 1)]; }
};

// With switch 1 off, the else branch lights output 2 red in 5 steps. With switch 1 on, the then
// branch lights output 1 green in 4 steps. The step count therefore also shows which branch ran
// and that the other was skipped.
TEST_F(DigitalIo, IfSwitchWithElseRunsOneBranchAndEndsAfterTheEndIf) {
    const std::vector<int> program = {96, 11, 0, 252, 255, 12, 1, 252, 252, 255, 250};
    start(program);
    EXPECT_EQ(stepsToEnd(), 5);
    EXPECT_FALSE(out(1).visible);
    EXPECT_TRUE(out(2).visible);
    EXPECT_EQ(out(2).fill_colour, emulator::kColourRed);

    // The window is closed before the second start because output 2 is expected off in the second
    // run, which would fail if the first run's lamps carried over.
    emulator::closeEmulatorWindow(machine);
    start(program);
    window().entrada[0] = 1;
    EXPECT_EQ(stepsToEnd(), 4);
    EXPECT_TRUE(out(1).visible);
    EXPECT_EQ(out(1).fill_colour, emulator::kColourGreen);
    EXPECT_FALSE(out(2).visible);
    EXPECT_TRUE(messages.shown.empty());
}

// Bytes of one output instruction, the lamp number to inspect, and the visibility and colour that
// lamp must end with.
struct OutputCase {
    const char* name;
    std::vector<int> bytes;
    int output;
    bool visible;
    int colour;
};
void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class Outputs : public DigitalIo, public ::testing::WithParamInterface<OutputCase> {};

// The end marker 250 is appended so that each row runs to completion.
TEST_P(Outputs, LeaveTheLampAsTheyMean) {
    auto bytes = GetParam().bytes;
    bytes.push_back(250);
    start(bytes);
    EXPECT_GT(stepsToEnd(), 0);
    EXPECT_EQ(out(GetParam().output).visible, GetParam().visible);
    EXPECT_EQ(out(GetParam().output).fill_colour, GetParam().colour);
    EXPECT_TRUE(messages.shown.empty());
}

// Lamps start hidden and dark red, as the rows that toggle once, switch all on or only blink show.
// A mode byte of 1 gives red and 0 gives green. Switching a lamp off hides it but keeps its
// colour.
INSTANTIATE_TEST_SUITE_P(
    Table, Outputs,
    ::testing::Values(OutputCase{"Output1RedWithMode1", {11, 1}, 1, true, emulator::kColourRed},
                      OutputCase{"Output5GreenWithMode0", {15, 0}, 5, true, emulator::kColourGreen},
                      OutputCase{"Output6AlwaysGreen", {16}, 6, true, emulator::kColourGreen},
                      OutputCase{"OffKeepsTheColour", {13, 1, 23}, 3, false, emulator::kColourRed},
                      OutputCase{"AllOnKeepsDesignColour", {44}, 4, true, emulator::kColourDarkRed},
                      OutputCase{"AllOff", {44, 45}, 2, false, emulator::kColourDarkRed},
                      OutputCase{"ToggledTwiceIsBack", {14, 0, 148, 148}, 4, true, emulator::kColourGreen},
                      OutputCase{"ToggledOnce", {146}, 6, true, emulator::kColourDarkRed},
                      OutputCase{"BlinkAloneChangesNothing", {129}, 1, false, emulator::kColourDarkRed}),
    [](const auto& info) { return std::string(info.param.name); });

// Two blinks are set; pisca_saida is zero-based, so index 2 is output 3. Switching output 3 off
// clears its blink, but switching all off leaves output 2's blink set. Device ticks therefore
// bring output 2 back and then hide it again, while output 3 stays dark.
TEST_F(DigitalIo, BlinkThenOffStaysDarkAndBlinkThenAllOffComesBack) {
    start({127, 128, 23, 45, 250});
    for (int k = 0; k < 4; ++k) emulator::Executar(machine);
    EXPECT_EQ(machine.pisca_saida[2], 0);
    EXPECT_EQ(machine.pisca_saida[1], 1);
    emulator::deviceTick(machine);
    EXPECT_FALSE(out(3).visible);
    EXPECT_TRUE(out(2).visible);
    emulator::deviceTick(machine);
    EXPECT_FALSE(out(3).visible);
    EXPECT_FALSE(out(2).visible);
}

// Switching output 5 on after setting it to blink keeps the blink: the first tick hides it and the
// second shows it.
TEST_F(DigitalIo, OnKeepsAnOutputBlinking) {
    start({125, 15, 0, 250});
    emulator::Executar(machine);
    emulator::Executar(machine);
    emulator::deviceTick(machine);
    EXPECT_FALSE(out(5).visible);
    emulator::deviceTick(machine);
    EXPECT_TRUE(out(5).visible);
}

// Only the program loads the LED window, and the window stays hidden. LED 1 ends on, LED 2 ends
// off, and flags 1 and 8 are set. After resetProgram, the first cell is replaced by 117, and one
// step switches LED 1 off in the window that is still loaded.
TEST_F(DigitalIo, LedsAndFlagsLiveInTheirHiddenWindows) {
    start({116, 119, 0, 171, 154, 250});
    EXPECT_FALSE(machine.led_window.isLoaded());
    EXPECT_GT(stepsToEnd(), 0);
    ASSERT_TRUE(machine.led_window.isLoaded());
    EXPECT_FALSE(machine.led_window.isVisible());
    EXPECT_TRUE(machine.led_window.get()->led1_visible);
    EXPECT_FALSE(machine.led_window.get()->led2_visible);
    const auto& flags = machine.flag_window.get()->chkFlag;
    EXPECT_EQ(flags, (std::array<int, 8>{1, 0, 0, 0, 0, 0, 0, 1}));
    emulator::resetProgram(machine);
    machine.programa[1] = 117;
    emulator::Executar(machine);
    EXPECT_FALSE(machine.led_window.get()->led1_visible);
}

// Each conditional head on its own, condition true and false: the block
// (output 1 on) runs or is skipped.
struct HeadCase {
    // Only the head bytes differ from row to row; blockRan appends the block and its end.
    const char* name;
    std::vector<int> head;
    std::function<void(emulator::Machine&)> arrange;  // makes the condition hold
    // Whether the condition is true with nothing arranged, as for the NOT heads on a cleared input
    // or flag.
    bool holdsUnarranged;
};
void PrintTo(const HeadCase& c, std::ostream* out) { *out << c.name; }

class ConditionalHeads : public DigitalIo, public ::testing::WithParamInterface<HeadCase> {
protected:
    // Runs the head followed by 16 (output 6 on), the end-if bytes and the end marker, and reports
    // whether output 6 ended visible.
    bool blockRan(bool arranged) {
        auto bytes = GetParam().head;
        for (int byte : {16, 252, 252, 255, 250}) bytes.push_back(byte);
        start(bytes);
        // Output 2 is cleared first so that only the IfOutput2 row can turn it on.
        window().out[1].visible = false;
        if (arranged) GetParam().arrange(machine);
        const bool output2Before = window().out[1].visible;
        EXPECT_GT(stepsToEnd(), 0);
        // Output 2 is compared with its value after arranging, so no head may change the lamp it
        // tests.
        EXPECT_EQ(window().out[1].visible, output2Before);
        const bool ran = window().out[5].visible;
        // Both windows are closed so that flags and inputs set during one call cannot leak into
        // the next.
        emulator::closeEmulatorWindow(machine);
        machine.flag_window.close();
        return ran;
    }
};

// The two calls must give opposite answers, because arranging flips the condition in every row.
TEST_P(ConditionalHeads, RunTheirBlockExactlyWhenTheConditionHolds) {
    EXPECT_EQ(blockRan(false), GetParam().holdsUnarranged);
    EXPECT_EQ(blockRan(true), !GetParam().holdsUnarranged);
    EXPECT_TRUE(messages.shown.empty());
}

// Sets input switch `input` (1-based) in the debug window's input array.
void tick(emulator::Machine& m, int input) { m.frmDebug().entrada[static_cast<std::size_t>(input - 1)] = 1; }

// As the row names pair them, the bytes after each list count are items. 0, 1 and 3 name switches
// 1, 2 and 4, while 33 and 35 name switches 3 and 5 negated. The NotAnd row sets both switches
// through the comma operator.
INSTANTIATE_TEST_SUITE_P(
    Table, ConditionalHeads,
    ::testing::Values(
        HeadCase{"IfSwitch3", {98}, [](auto& m) { tick(m, 3); }, false},
        HeadCase{"IfNotSwitch6", {109}, [](auto& m) { tick(m, 6); }, true},
        HeadCase{"IfOutput2", {47}, [](auto& m) { m.frmDebug().out[1].visible = true; }, false},
        HeadCase{"IfFlag5", {176}, [](auto& m) { m.frmDebugFlag().chkFlag[4] = 1; }, false},
        HeadCase{"IfNotFlag1", {164}, [](auto& m) { m.frmDebugFlag().chkFlag[0] = 1; }, true},
        HeadCase{"AndSwitch1NotSwitch3", {157, 2, 0, 33}, [](auto& m) { tick(m, 1); }, false},
        HeadCase{"OrSwitch2Switch4", {112, 2, 1, 3}, [](auto& m) { tick(m, 4); }, false},
        HeadCase{"NotAndSwitch1Switch2", {156, 2, 0, 1}, [](auto& m) { tick(m, 1), tick(m, 2); }, true},
        HeadCase{"NotOrNotSwitch5", {155, 1, 35}, [](auto& m) { tick(m, 5); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Switch 1 holds, but switch 3 is on, so the negated item fails and the whole AND list fails.
// Output 6 stays off.
TEST_F(DigitalIo, AndListFailsWhenOneItemFails) {
    start({157, 2, 0, 33, 16, 252, 252, 255, 250});
    window().entrada[0] = 1;
    window().entrada[2] = 1;
    EXPECT_GT(stepsToEnd(), 0);
    EXPECT_FALSE(out(6).visible);
}

// Operand bytes of codes without emulation are consumed, not executed
// (each operand here would be an instruction: 16 output 6 on).
TEST_F(DigitalIo, OperandsOfCodesWithoutActionNeverRun) {
    // Three steps: 57 with its operand, 145 with its operand, then the end marker.
    start({57, 16, 145, 16, 250});
    EXPECT_EQ(stepsToEnd(), 3);
    EXPECT_FALSE(out(6).visible);
    EXPECT_TRUE(messages.shown.empty());
}

// Five steps: 93 with its two operands, 16, 94, then 12 0 and the end marker. 94 continues after
// the loop end 253, so 11 0 never runs and output 1 stays off.
TEST_F(DigitalIo, ExitRepeatContinuesAfterTheNextLoopEnd) {
    start({93, 5, 0, 16, 94, 11, 0, 253, 12, 0, 250});
    EXPECT_EQ(stepsToEnd(), 5);
    EXPECT_TRUE(out(6).visible);
    EXPECT_FALSE(out(1).visible);
    EXPECT_TRUE(out(2).visible);
}

} // namespace
} // namespace emulator_testing
