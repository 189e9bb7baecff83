// Device statements compiled from source step to the outputs, LEDs, flags,
// waits and clock tests that they mean.
#include <chrono>
#include <string>

#include "compiled_program_fixture.hpp"
#include "emulator/machine/device_tick.hpp"

namespace emulator_testing {
namespace {

using namespace std::chrono_literals;

class CompiledDevices : public CompiledProgram {
protected:
    // Output numbers in the source start at 1 while window().out starts at 0, so out(1) reads
    // out[0]; k must lie between 1 and the array size.
    const emulator::OutputLamp& out(int k) { return window().out[static_cast<std::size_t>(k - 1)]; }

    // Runs the source to its end: both display lines and the transmit box
    // hold the texts given, and no message was shown.
    void expectDisplayAndTransmit(const std::string& source, const std::string& line1, const std::string& line2,
                                  const std::string& transmitted) {
        compileAndOpen(source);
        // A failed ASSERT in this helper returns from the helper only, and the calling test goes
        // on with its next check.
        ASSERT_GT(runToEnd(), 0);
        EXPECT_EQ(window().txtDisplay1, line1);
        EXPECT_EQ(window().txtDisplay2, line2);
        EXPECT_EQ(window().txtTxData, transmitted);
        EXPECT_TRUE(messages.shown.empty());
    }
};

// Traced: outputs 1 and 2 are set, then cleared by CLR(2) and by the FLAG3 block; TOGGLE lights
// the dark output 4; OSC leaves output 3 dark but marks it blinking; SWITCH(1) picks output 6 or
// output 5.
const std::string kOutputs =
    "SET(1)\r\n"
    "SET(2)\r\n"
    "CLR(2)\r\n"
    "TOGGLE(OUT(4))\r\n"
    "OSC(OUT(3))\r\n"
    "SET(LED2)\r\n"
    "FLAG3=1\r\n"
    "IF SWITCH(1) THEN\r\n"
    "  SET(6)\r\n"
    "ELSE\r\n"
    "  SET(5)\r\n"
    "END IF\r\n"
    "IF FLAG3 THEN\r\n"
    "  CLR(1)\r\n"
    "END IF\r\n"
    "END\r\n";

// Both values of input 1 are run, so each branch of IF SWITCH(1) is taken once.
TEST_F(CompiledDevices, OutputLedFlagAndSwitchStatements) {
    for (const bool ticked : {false, true}) {
        compileAndOpen(kOutputs);
        // Written after the window opens and before the first step, so the IF SWITCH(1) head reads
        // it; entrada[0] is input 1.
        window().entrada[0] = ticked ? 1 : 0;
        ASSERT_GT(runToEnd(), 0);
        EXPECT_FALSE(out(1).visible);  // IF FLAG3 ran CLR(1)
        // A cleared lamp is only hidden, and its fill stays green.
        EXPECT_EQ(out(1).fill_colour, emulator::kColourGreen);
        EXPECT_FALSE(out(2).visible);
        EXPECT_FALSE(out(3).visible);
        // pisca_saida counts from 0, so index 2 is output 3, and 1 marks it as blinking.
        EXPECT_EQ(machine.pisca_saida[2], 1);
        EXPECT_TRUE(out(4).visible);
        EXPECT_EQ(out(5).visible, !ticked);
        EXPECT_EQ(out(6).visible, ticked);
        EXPECT_TRUE(machine.led_window.get()->led2_visible);
        // chkFlag counts from 0: FLAG3 is chkFlag[2].
        EXPECT_EQ(machine.flag_window.get()->chkFlag[2], 1);
        // The run left output 3 dark, and one tick is enough to light it.
        emulator::deviceTick(machine);
        EXPECT_TRUE(out(3).visible);  // OSC blinks once a second
        EXPECT_TRUE(messages.shown.empty());
        // Each round closes the window, so the next compileAndOpen opens a fresh one.
        emulator::closeEmulatorWindow(machine);
    }
}

TEST_F(CompiledDevices, DelaysWaitOnlyForTheirSeconds) {
    compileAndOpen(
        "DELAY_MS(1000)\r\n"
        "DELAY_SEG(3)\r\n"
        "SET(6)\r\n"
        "END\r\n");
    // Time passes only through this hook, 250 ms on each yield during a wait, so the final clock
    // value is the waited time in 250 ms steps.
    yield.onYield = [this] { monotonic.time += 250ms; };
    ASSERT_GT(runToEnd(), 0);
    EXPECT_EQ(monotonic.time, common::Duration(3s));
    EXPECT_TRUE(out(6).visible);
}

TEST_F(CompiledDevices, ClockTestRunsItsBlockInItsMinute) {
    const std::string source =
        "IF TIME$=\"07:05\" THEN\r\n"
        "  SET(6)\r\n"
        "END IF\r\n"
        "END\r\n";
    for (const int minute : {5, 6}) {
        // Set before compiling; the TIME$ test names hour and minute, and the seconds field is
        // left as it is.
        clock.time.hour = 7;
        clock.time.minute = minute;
        compileAndOpen(source);
        ASSERT_GT(runToEnd(), 0);
        EXPECT_EQ(out(6).visible, minute == 5);
        emulator::closeEmulatorWindow(machine);
    }
}

TEST_F(CompiledDevices, StopwatchStatementsCountAtTheTicks) {
    compileAndOpen(
        "CLEAR STOPWATCH\r\n"
        "BEGIN STOPWATCH\r\n"
        "END\r\n");
    // Set after the window opens, so CLEAR STOPWATCH has a nonzero count to reset; without the
    // clear the two ticks would give 42.
    machine.stopwatch_seconds = 40;
    ASSERT_GT(runToEnd(), 0);
    // Each tick of a running stopwatch adds one second: 0 + 1 + 1 = 2.
    emulator::deviceTick(machine);
    emulator::deviceTick(machine);
    EXPECT_EQ(machine.stopwatch_seconds, 2);
    EXPECT_EQ(machine.stopwatch_running, 1);
}

TEST_F(CompiledDevices, DisplayAndTransmitStatementsWriteTheirTexts) {
    clock.time.hour = 14;
    clock.time.minute = 5;
    clock.time.second = 9;
    // The second TXDATA replaces the first, so the box holds "Bye" and not "HelloBye".
    expectDisplayAndTransmit(
        "DISP(1)(Hello World)\r\n"
        "DISP(2)(TIME$)\r\n"
        "TXDATA(Hello)\r\n"
        "TXDATA(Bye)\r\n"
        "END\r\n",
        "Hello World", "    14:05:09", "Bye");
}

TEST_F(CompiledDevices, ReceivedCharacterBlockRunsOnItsCharacterOnly) {
    const std::string source =
        "IF RXDATA$='a' THEN\r\n"
        "  TOGGLE(OUT(2))\r\n"
        "END IF\r\n"
        "END\r\n";
    // "" stands for nothing received; the failure message prints the text in quotes, so it can
    // still be seen.
    for (const char* received : {"", "b", "a"}) {
        compileAndOpen(source);
        // Set after the window opens and before the run, so the RXDATA$ head compares this text.
        window().txtRecepcao.set(received);
        ASSERT_GT(runToEnd(), 0);
        EXPECT_EQ(out(2).visible, std::string(received) == "a") << '"' << received << '"';
        emulator::closeEmulatorWindow(machine);
    }
}

TEST_F(CompiledDevices, AndListRunsItsBlockExactlyWhenInput1IsTickedAndInput3IsNot) {
    const std::string source =
        "IF AND WITH SWITCH(1), NOT SWITCH(3), THEN\r\n"
        "  SET(6)\r\n"
        "END IF\r\n"
        "END\r\n";
    // All four input pairs are tried; entrada[0] is input 1 and entrada[2] is input 3.
    for (int input1 : {0, 1})
        for (int input3 : {0, 1}) {
            compileAndOpen(source);
            window().entrada[0] = input1;
            window().entrada[2] = input3;
            ASSERT_GT(runToEnd(), 0);
            EXPECT_EQ(out(6).visible, input1 == 1 && input3 == 0) << input1 << input3;
            EXPECT_TRUE(messages.shown.empty());
            emulator::closeEmulatorWindow(machine);
        }
}

TEST_F(CompiledDevices, OrAndNotOrListsChooseTheirBranch) {
    const std::string source =
        "IF OR WITH SWITCH(1), SWITCH(2), THEN\r\n"
        "  SET(1)\r\n"
        "ELSE\r\n"
        "  SET(2)\r\n"
        "END IF\r\n"
        "IF NOT OR WITH SWITCH(6), THEN\r\n"
        "  SET(6)\r\n"
        "END IF\r\n"
        "END\r\n";
    for (int input2 : {0, 1}) {
        compileAndOpen(source);
        window().entrada[1] = input2;
        // Input 6 follows input 2, and input 1 stays off, so the OR head holds when input 2 is on
        // and the NOT OR head holds when it is off.
        window().entrada[5] = input2;
        ASSERT_GT(runToEnd(), 0);
        EXPECT_EQ(out(1).visible, input2 == 1);
        EXPECT_EQ(out(2).visible, input2 == 0);
        EXPECT_EQ(out(6).visible, input2 == 0);
        emulator::closeEmulatorWindow(machine);
    }
}

TEST_F(CompiledDevices, DateStopwatchShiftAndClearStatementsWriteTheirForms) {
    clock.time = {.year = 2007, .month = 12, .day = 25, .hour = 8, .minute = 4, .second = 3};
    // These values survive both compiles below; the second program shows them as 0:5:30, with no
    // zero padding.
    machine.stopwatch_minutes = 5;
    machine.stopwatch_seconds = 30;
    expectDisplayAndTransmit(
        "DISP(1)(AB)\r\n"
        "DISP(2)(WXYZ)\r\n"
        "CLD\r\n"
        "DISP(1)(DATE$)\r\n"
        "DISP(2)(DATE$)\r\n"
        "TXDATA(DATE$)\r\n"
        "END\r\n",
        "    25/12/07", "    12-25-2007", "25/12/2007");
    emulator::closeEmulatorWindow(machine);

    // Each display line comes back 16 characters wide: four spaces plus "0:5:30" plus six spaces,
    // and AB rotated left then right gives " B " plus thirteen spaces; the transmit box keeps the
    // last TXDATA unpadded.
    expectDisplayAndTransmit(
        "DISP(1)(STOPWATCH$)\r\n"
        "DISP(2)(AB)\r\n"
        "ROTATE DISPLAY LEFT\r\n"
        "ROTATE DISPLAY RIGHT\r\n"
        "TXDATA(TIME$)\r\n"
        "TXDATA(STOPWATCH$)\r\n"
        "END\r\n",
        "    0:5:30" + std::string(6, ' '), " B " + std::string(13, ' '), "0:5:30");
}

// INV lights red; the IF OUT head sees it; EXIT REPEAT leaves the loop on
// its first round; IF NOT SWITCH and IF NOT FLAG run on a clear input and flag.
TEST_F(CompiledDevices, OutputTestsExitRepeatAndNegatedHeads) {
    // INV has already lit output 2 when the loop first tests it. Four toggles would leave output 6
    // dark, so a lit output 6 proves the loop ran one round only.
    const std::string source =
        "INV(2)\r\n"
        "SET(LED1)\r\n"
        "CLR(LED1)\r\n"
        "REPEAT(4)\r\n"
        "  TOGGLE(OUT(6))\r\n"
        "  IF OUT(2) THEN\r\n"
        "    EXIT REPEAT\r\n"
        "  END IF\r\n"
        "LOOP REPEAT\r\n"
        "IF NOT SWITCH(2) THEN\r\n"
        "  SET(1)\r\n"
        "END IF\r\n"
        "IF NOT FLAG1 THEN\r\n"
        "  SET(3)\r\n"
        "END IF\r\n"
        "END\r\n";
    for (const int input2 : {0, 1}) {
        compileAndOpen(source);
        // entrada[1] is input 2, the one that IF NOT SWITCH(2) reads.
        window().entrada[1] = input2;
        ASSERT_GT(runToEnd(), 0);
        EXPECT_TRUE(out(2).visible);
        EXPECT_EQ(out(2).fill_colour, emulator::kColourRed);
        EXPECT_FALSE(machine.led_window.get()->led1_visible);
        EXPECT_TRUE(out(6).visible);  // toggled once: the loop was left at once
        EXPECT_EQ(out(1).visible, input2 == 0);
        // The program never sets FLAG1, so IF NOT FLAG1 holds in both rounds.
        EXPECT_TRUE(out(3).visible);
        EXPECT_TRUE(messages.shown.empty());
        emulator::closeEmulatorWindow(machine);
    }
}

} // namespace
} // namespace emulator_testing
