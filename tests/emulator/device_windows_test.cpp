// The own buttons of the device windows: "Contar", "Atualizar" and the
// stopwatch window's buttons; closing discards a window's state.
#include <ostream>
#include <string>
#include <vector>

#include "emulator/machine/device_tick.hpp"
#include "emulator/machine/device_windows.hpp"
#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

using DeviceWindows = MachineTest;

// Counter text before and after one press of Contar.
struct CountCase {
    const char* before;
    const char* after;
};
// Names each parameter in test output by its starting text.
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.before; }

class Contar : public MachineTest, public ::testing::WithParamInterface<CountCase> {};

// Only whole-number text changes: one is taken off, 0 stays 0, and -3 becomes -4. Text with
// letters, an empty box and numbers written as 1e999 are left as typed, and no message is shown.
TEST_P(Contar, CountsOnePulseDown) {
    machine.frmDebugContador().txtContador = GetParam().before;
    emulator::countDown(machine);
    EXPECT_EQ(machine.frmDebugContador().txtContador, GetParam().after);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Contar,
                         ::testing::Values(CountCase{"12345", "12344"}, CountCase{"1", "0"}, CountCase{"0", "0"},
                                           CountCase{"-3", "-4"}, CountCase{"5x", "5x"}, CountCase{"abc", "abc"},
                                           CountCase{"", ""}, CountCase{"1e999", "1e999"},
                                           CountCase{"-1e999", "-1e999"}));

// Nine presses from 7: seven reach 0, and the last two leave it there.
TEST_F(DeviceWindows, SevenCountsFromSevenReachZeroAndStay) {
    machine.frmDebugContador().txtContador = "7";
    for (int k = 0; k < 9; ++k) emulator::countDown(machine);
    EXPECT_EQ(machine.frmDebugContador().txtContador, "0");
}

// Typed animation time, whether it is taken, and the interval expected afterwards in both the
// machine and the emulator timer.
struct AnimationCase {
    const char* text;
    bool accepted;
    int interval;
};
void PrintTo(const AnimationCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class Atualizar : public MachineTest, public ::testing::WithParamInterface<AnimationCase> {};

// A taken value sets both the machine's run interval and the emulator window's timer. A refused
// one leaves both at 200 and shows the message. The rows accept 10 but refuse 9 and -50, and they
// read 1e2 as 100 while refusing 1e999.
TEST_P(Atualizar, SetsTheRunIntervalOrShowsTheMessage) {
    start({250});
    machine.frmConfigDebug().txtAnimacao.set(GetParam().text);
    emulator::updateAnimationTime(machine);
    EXPECT_EQ(machine.run_interval_ms, GetParam().interval);
    EXPECT_EQ(window().timer1_interval, GetParam().interval);
    if (GetParam().accepted) EXPECT_TRUE(messages.shown.empty());
    else EXPECT_EQ(messages.shown, std::vector<std::string>{"Tempo de Animação deve ser um valor numérico!"});
}

INSTANTIATE_TEST_SUITE_P(Table, Atualizar,
                         ::testing::Values(AnimationCase{"150", true, 150}, AnimationCase{"10", true, 10},
                                           AnimationCase{"99999", true, 99999}, AnimationCase{"", false, 200},
                                           AnimationCase{"abc", false, 200}, AnimationCase{"9", false, 200},
                                           AnimationCase{"1e999", false, 200}, AnimationCase{"1e2", true, 100},
                                           AnimationCase{"-50", false, 200}));

// The time is set while no emulator window exists, so start() must carry the stored 500 into the
// new window's timer.
TEST_F(DeviceWindows, AnimationTimeOutlivesTheEmulatorWindow) {
    machine.frmConfigDebug().txtAnimacao.set("500");
    emulator::updateAnimationTime(machine);
    start({250});
    EXPECT_EQ(window().timer1_interval, 500);
}

TEST_F(DeviceWindows, StopwatchButtonsAndClosingTheWindow) {
    start({250});
    machine.frmStopwatch();
    machine.stopwatch_minutes = 12;
    machine.stopwatch_seconds = 5;
    // Clear zeroes minutes and seconds while the stopwatch keeps running, so one tick gives 0
    // minutes and 1 second.
    emulator::startStopwatch(machine);
    emulator::clearStopwatch(machine);
    emulator::deviceTick(machine);
    EXPECT_EQ(machine.stopwatch_seconds, 1);
    EXPECT_EQ(machine.stopwatch_minutes, 0);
    // Closing the window does not stop the count; the next tick still raises the seconds to 2.
    machine.stopwatch_window.close();
    emulator::deviceTick(machine);
    EXPECT_EQ(machine.stopwatch_seconds, 2);
    // Only the stop button halts the count; after it, a tick leaves the seconds at 2.
    emulator::stopStopwatch(machine);
    emulator::deviceTick(machine);
    EXPECT_EQ(machine.stopwatch_seconds, 2);
}

// One step runs with the flag window open. After the window is closed, the remaining five steps
// reach the block that switches output 6 on (16), and that block must be skipped because no flag
// is left set.
TEST_F(DeviceWindows, ClosingTheFlagWindowClearsEveryFlag) {
    start({0, 160, 16, 252, 252, 255, 250});
    emulator::Executar(machine);
    machine.flag_window.close();
    for (int step = 0; step < 5; ++step) emulator::Executar(machine);
    EXPECT_FALSE(window().out[5].visible);
}

} // namespace
} // namespace emulator_testing
